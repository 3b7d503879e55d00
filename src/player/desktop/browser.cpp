#include "player/desktop/browser.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/host/host.h"

namespace skiff {
namespace {

bool IsWebAddress(const std::string& url) {
  const std::string lower = ToLower(url);
  return (lower.starts_with("http://") || lower.starts_with("https://")) &&
         std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

// The browser outlives the player, so it gets a session of its own and none of the player's files,
// sockets or blocked signals. Gives an errno value.
int SpawnDetached(std::string program, std::string argument, pid_t& process) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
  }
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);

  char* arguments[] = {program.data(), argument.data(), nullptr};
  int error = posix_spawnp(&process, program.c_str(), &files, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  return error;
}

class BrowserWebView : public NativeWebView {
 public:
  void SetLayout(const WebViewLayout&) override {}
  void Load(const std::string& url) override {
    unopened_ = url;
    if (shown_) OpenPage();
  }
  void Show(const WebViewTransition&) override {
    shown_ = true;
    OpenPage();
  }
  void Hide() override { shown_ = false; }

 private:
  void OpenPage() {
    if (auto url = std::exchange(unopened_, std::nullopt)) Host::Current().open_url(*url);
  }

  std::optional<std::string> unopened_;
  bool shown_ = false;
};

}  // namespace

bool Browser::Open(const std::string& url) {
  std::erase_if(started_, [](pid_t process) { return waitpid(process, nullptr, WNOHANG) != 0; });
  if (!IsWebAddress(url)) {
    Log::Warning(fmt::format("Not opening \"{}\": it is no http or https address", url));
    return false;
  }

  pid_t process = 0;
  if (int error = SpawnDetached(opener_, url, process)) {
    Log::Warning(fmt::format("Cannot open {} with {}: {}", url, opener_, std::strerror(error)));
    return false;
  }
  started_.push_back(process);
  return true;
}

std::unique_ptr<NativeWebView> BrowserWebViewHost::Open() {
  return std::make_unique<BrowserWebView>();
}

}  // namespace skiff
