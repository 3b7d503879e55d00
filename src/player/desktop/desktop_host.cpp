#include "player/desktop/desktop_host.h"

#include <fmt/core.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/codecs/md5_hashing.h"
#include "engine/audio/sdl/sdl_audio_device.h"
#include "engine/base/text.h"
#include "player/desktop/browser.h"
#include "player/desktop/log_crash_reporter.h"

namespace skiff::DesktopHost {
namespace {

std::string FirstLine(const char* path, std::string fallback) {
  std::string line;
  std::getline(std::ifstream(path), line);
  return line.empty() ? fallback : line;
}

}  // namespace

void Fill(Host& host) {
  utsname system{};
  uname(&system);
  std::error_code ignored;

  host.platform = RuntimePlatform::Linux;
  host.data_folder = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
  host.device_model = FirstLine("/sys/class/dmi/id/product_name", system.machine);
  host.device_name = system.nodename;
  // Hashed, because the machine's id is not for other parties to see.
  host.device_id = ToLower(
      MD5Hashing::HashBytes(host.application_id + FirstLine("/etc/machine-id", system.nodename)));
  host.operating_system = fmt::format("{} {} {}", system.sysname, system.release, system.machine);
  host.memory_megabytes = int(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
  host.open_url = [](const std::string& url) { Slot<Browser>().Open(url); };
}

void ProvideServices() {
  Service<AudioDevice>() = NewSdlAudioDevice();
  Service<CrashReporter>() = std::make_unique<LogCrashReporter>();
  Service<WebViewHost>() = std::make_unique<BrowserWebViewHost>();
}

}  // namespace skiff::DesktopHost
