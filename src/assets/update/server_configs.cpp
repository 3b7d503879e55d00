/*
 * Finds the servers, then the current version. LoadStaticConfig takes its text from the start-up
 * file or downloads it, and ApplyStaticConfig hands the result to GameSetting and the CDN roots to
 * the run. FetchVersionConfig needs those roots, so it has to come second; it leaves its record in
 * run.version, on which target_version() depends. Failures end a step without on_finish.
 */
#include "assets/update/server_configs.h"

#include <fmt/core.h>

#include "core/codecs/byte_array.h"
#include "core/files/file_helper.h"
#include "core/files/game_res_path.h"
#include "core/json/json_helper.h"
#include "core/text/multi_language_manager.h"
#include "net/http/http_controller.h"
#include "net/reports/cdn_report_helper.h"
#include "net/reports/log_mgr.h"
#include "settings/game_setting.h"

namespace skiff::AssetPipeline {
namespace {

// Also stores the root it builds in CONFIG_SERVER. It is called anew in each round of
// LoadStaticConfig, so that a reset of the root takes effect.
std::string StaticConfigUrl(bool test_root) {
  GameSetting::Values& settings = GameSetting::Current();
  settings.CONFIG_SERVER =
      fmt::format("{}/{}/{}", test_root ? settings.TestHttpRoot : settings.HttpRoot,
                  settings.ResDir, GameSetting::PlatformTypeName());
  GameDebug::Log("LoadStaticConfig GameSetting.CONFIG_SERVER = " + settings.CONFIG_SERVER);
  std::string url = Uncached(
      fmt::format("{}/servers/{}", settings.CONFIG_SERVER, GameResPath::STATIC_CONFIG_FILE));
  GameDebug::Log("LoadStaticConfig url= " + url);
  return url;
}

// `text` gets no value when the download fails.
Routine DownloadText(std::string url, std::optional<std::string>& text) {
  // Shared with the callbacks, so one that comes after this routine has gone still writes to live
  // memory.
  struct Reply {
    std::shared_ptr<ByteArray> body;
    bool failed = false;
  };
  auto reply = std::make_shared<Reply>();
  bool started = HttpController::Instance().DownLoad(
      url, [reply](std::shared_ptr<ByteArray> body) { reply->body = std::move(body); }, nullptr,
      [reply](const std::string&) { reply->failed = true; });
  while (started && !reply->body && !reply->failed) co_await NextFrame();
  if (reply->body) text = reply->body->ToUTF8String();
}

bool ApplyStaticConfig(UpdateRun& run, const std::string& text) {
  LoggingFailure([&] {
    FileHelper::WriteAllText(ContentCache::PathOf(GameResPath::STATIC_CONFIG_FILE), text);
  });
  std::optional<StaticConfig> config = JsonHelper::ToObject<StaticConfig>(text);
  // The run gets new roots only once GameSetting has accepted the configuration; otherwise it
  // keeps those it had.
  if (!config || !GameSetting::SetupServerConfig(config)) return false;
  run.Setup(GameSetting::PlatformResPathList());
  LogMgr::SendLog(LogMgr::kStaticConfigLoaded);
  return true;
}

}  // namespace

Routine LoadStaticConfig(UpdateRun& run, bool test_root, OnFinish on_finish, OnText on_error) {
  std::optional<std::string> text = run.startup_file ? run.startup_file->cndUrls : std::nullopt;
  // Makes at most two rounds: one with the present root and, if CheckChangeServer allows it, one
  // after ResetHttpRoot. Text from the start-up file skips the loop altogether.
  for (bool root_reset = false; !text; root_reset = true) {
    std::string url = StaticConfigUrl(test_root);
    auto download = DownloadText(url, text);
    co_await download;
    // An empty reply counts as an answer, not as a failed download, and ends the step without a
    // second round. An empty optional does not equal "".
    if (text == "") co_return on_error("net invalid，StaticConfig loading error");
    if (text) break;
    GameDebug::Log(url + ":loading error，please try again");
    if (root_reset || !GameSetting::CheckChangeServer()) {
      co_return on_error(LocalText(kNoStaticConfigText));
    }
    GameSetting::ResetHttpRoot();
  }
  if (!ApplyStaticConfig(run, *text)) co_return on_error("StaticConfig error");
  on_finish();
}

Routine FetchVersionConfig(UpdateRun& run, std::string file_name, OnFinish on_finish) {
  std::string failure = LocalText(kConnectionFailedText) + "。Code -2";
  for (;;) {
    run.PrintInfo(LocalText(kCheckingVersionText));
    Download download(Uncached(run.cdn_root() + "/" + file_name));
    auto transfer = download.Run();
    co_await transfer;

    if (download.arrived()) {
      run.version = JsonHelper::ToObject<VersionConfig>(download.text());
      // A root that answers with an unreadable record is fatal; the remaining roots are tried just
      // when nothing arrives.
      if (!run.version) run.ThrowFatalException(failure);
      GameDebug::Log("CDN_VersionConfig:\n" + run.version->ToString());
      co_return on_finish();
    }
    // With three roots and the walk at the first, three failed downloads lead to two reports and
    // then this error.
    if (!run.AdvanceCdnRoot()) {
      GameDebug::Log("GameRes load fail，please try again\n" + download.LoadError());
      co_return run.ShowError(failure);
    }
    // The URL was built before the root changed, so the report names the root that failed.
    CdnReportHelper::Report(download.url, "");
  }
}

}  // namespace skiff::AssetPipeline
