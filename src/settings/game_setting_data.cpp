/*
 * Ties each member of GameSettingData to the JSON key of the same name, so a new member needs a
 * line here before a file can fill it.
 */
#include "settings/game_setting_data.h"

namespace skiff {

void GameSettingData::MapJson(JsonFields& fields) {
  fields("channel", channel);
  fields("gameType", gameType);
  fields("domainType", domainType);
  fields("httpRoot", httpRoot);
  fields("testHttpRoot", testHttpRoot);
  fields("resdir", resdir);
  fields("gamename", gamename);
  fields("configSuffix", configSuffix);
  fields("logType", logType);
  fields("platformType", platformType);
  fields("showUpdateLog", showUpdateLog);
  fields("updateMode", updateMode);
  fields("qrpc", qrpc);
}

}  // namespace skiff
