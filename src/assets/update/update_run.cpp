/*
 * Holds the state and the services that the update steps share. Start wraps a step in
 * UntilAborted, so ThrowFatalException can show its message and unwind through nested routines to
 * the end of that step. The walk over the CDN roots and the user's consent also live here, and
 * Setup gives the run its roots.
 */
#include "assets/update/update_run.h"

#include <fmt/core.h>

#include "assets/loading_display.h"
#include "core/files/game_res_path.h"
#include "core/log/game_debug.h"
#include "core/text/multi_language_manager.h"
#include "core/text/string_helper.h"
#include "engine/host/host.h"
#include "platform/device/platform_api.h"
#include "settings/game_setting.h"

namespace skiff::AssetPipeline {
namespace {

// Derives from std::exception, so a handler for that type would swallow it. Keep calls that may be
// fatal outside such try blocks.
struct StepAborted : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Takes the step by value, which keeps it alive in this routine's frame. Exceptions of other types
// pass through.
Routine UntilAborted(Routine step) {
  try {
    co_await step;
  } catch (const StepAborted&) {
    // The user has been told.
  }
}

}  // namespace

RoutineId UpdateRun::Start(Routine step) {
  return owner_.StartRoutine(UntilAborted(std::move(step)));
}

void UpdateRun::Setup(std::vector<std::string> cdn_urls) {
  cdn_urls_ = std::move(cdn_urls);
  SetCdnUrlRoot(cdn_urls_.empty() ? "" : cdn_urls_.front());
  consented_ = false;
}

void UpdateRun::SetCdnUrlRoot(const std::string& url) {
  // With test_pack, "//host/a" becomes "//hot-host/a".
  cdn_root_ = test_pack ? ReplaceAll(url, "//", "//hot-") : url;
}

std::string UpdateRun::GetCDNBundleRoot() const {
  return cdn_root_ + "/" + GameResPath::REMOTE_BUNDLE_ROOT;
}

bool UpdateRun::AdvanceCdnRoot() {
  if (++cdn_position_ >= cdn_urls_.size()) return false;
  // With GmUpdateCdnResModel set, the position moves on but the root stays, so the same root is
  // tried again.
  if (!GameSetting::Current().GmUpdateCdnResModel) SetCdnUrlRoot(cdn_urls_[cdn_position_]);
  return true;
}

int UpdateRun::target_version() const {
  if (!version) throw std::logic_error("The version record has not been fetched");
  return version->resVersion;
}

void UpdateRun::PrintInfo(const std::string& msg) const {
  GameDebug::Log(msg);
  // Calls a copy, so the handler may replace or clear log_handler while it runs.
  if (OnText handler = log_handler) handler(msg);
}

void UpdateRun::ShowError(const std::string& msg) const {
  if (OnText handler = error_handler) {
    handler(msg);
  } else {
    PrintInfo(msg);
  }
}

void UpdateRun::ThrowFatalException(const std::string& msg) {
  ShowError(msg);
  throw StepAborted(msg);
}

bool UpdateRun::ValidateStorageSpace(int64_t needSize) const {
  if (!Host::Current().IsMobile()) return true;
  int64_t kilobytes = PlatformAPI::getExternalStorageAvailable();
  // Negative readings count as zero, and the upper bound keeps the product from overflowing. For
  // example, 2048 KB are 2097152 bytes, so a need of 3000000 is 902848 short.
  int64_t available = std::clamp<int64_t>(kilobytes, 0, INT64_MAX / 1024) * 1024;
  if (available >= needSize) return true;
  if (error_handler) {
    ShowError(LocalText(kNoSpaceText, StringHelper::FormatBytes(needSize - available)));
  }
  return false;
}

bool UpdateRun::OnWifi() { return PlatformAPI::getNetworkType() == PlatformAPI::NET_STATE_WIFI; }

Routine UpdateRun::AwaitConsent(int64_t size) {
  // Being on Wi-Fi is not recorded as consent, so a later download off Wi-Fi still asks.
  if (consented_ || OnWifi()) co_return;
  // Shared with the button's callback, which may outlive this routine.
  auto agreed = std::make_shared<bool>(false);
  LoadingDisplay::Current().ShowUpdateInfo([agreed] { *agreed = true; },
                                           StringHelper::FormatBytes(size));
  while (!*agreed) co_await NextFrame();
  consented_ = true;
}

Routine UpdateRun::Require(Download& download) {
  auto transfer = download.Run();
  co_await transfer;
  // A wrong digest or a failed save still counts as arrived; callers that set a digest or a path
  // must check the outcome.
  if (!download.arrived()) ThrowFatalException(download.LoadError());
}

void UpdateRun::CleanUpDllFolder() {
  if (!startup_file) cache.WipeModules();
}

std::string WrongDigestMessage(const Download& download) {
  return fmt::format("url:{} {}\n{}|{}", download.url, LocalText(kWrongDigestText),
                     download.target.md5.value_or(""), download.md5);
}

Download PackageLoad(std::string_view name, DownloadTarget target) {
  return Download(GameResPath::packageResUrlRoot() + "/" + std::string(name), std::move(target),
                  {.attempts = 1});
}

}  // namespace skiff::AssetPipeline
