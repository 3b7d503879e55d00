/*
 * Asks the HTTP root for the servers of this package version and reduces the reply to one
 * yes-or-no answer. `NoteServerType` both stores that answer and returns it, so the preference and
 * the callback agree.
 */
#include "startup/boot/game_server_list.h"

#include <fmt/core.h>

#include "core/codecs/byte_array.h"
#include "core/json/json_helper.h"
#include "engine/host/preferences.h"
#include "net/http/http_controller.h"
#include "net/reports/log_mgr.h"
#include "settings/game_setting.h"

namespace skiff::GameServerList {
namespace {

bool NoteServerType(const std::vector<GameServerInfo>& servers) {
  bool review = !servers.empty();
  Preferences::SetInt("PackageServerType", review);
  GameDebug::Log(review ? "PackageCheck shenhe server = " + servers.front().ToString()
                        : "PackageCheck normal server");
  return review;
}

}  // namespace

void Load(std::function<void(bool)> on_answer, std::function<void()> on_error) {
  const GameSetting::Values& settings = GameSetting::Current();
  // Without a package version there is nothing to ask about: the answer is false, and it comes
  // before `Load` returns.
  if (settings.PackageVersion == 0) return on_answer(NoteServerType({}));

  std::string url = fmt::format(
      "{0}/gssoc/gameserver/list.json?version={1}&platform={2}&areaIds={3}&packageVersion={4}",
      settings.HttpRoot, 1, GameSetting::PlatformTypeId(), 0, settings.PackageVersion);
  GameDebug::Log("LoadGameServerList url= " + url);

  auto fail = [url, on_error] {
    GameDebug::Log(url + "load error，retry");
    on_error();
  };
  auto read = [fail, on_answer](const std::shared_ptr<ByteArray>& body) {
    LogMgr::SendLog(LogMgr::kServerListLoaded);
    std::string json = body->ToUTF8String();
    GameDebug::Log("LoadGameServerList json=" + json);
    auto servers = JsonHelper::ToObject<std::vector<GameServerInfo>>(json);
    // A reply that cannot be parsed takes the same path as a failed download. An empty list is a
    // valid reply and answers false.
    if (!servers) return fail();
    // Drops the domain mapping before `on_answer` runs, so that the steps it starts already see
    // the original root.
    if (servers->empty()) GameSetting::ResetHttpRoot();
    on_answer(NoteServerType(*servers));
  };
  HttpController::Instance().DownLoad(url, read, nullptr, [fail](const auto&) { fail(); });
}

}  // namespace skiff::GameServerList
