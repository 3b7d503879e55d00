/*
 * Chooses between the channel SDK and the stored settings by the current channel, which is looked
 * up anew on each call. On the default channel the SDK is not asked for channel, sub-channel or
 * multi-package id; the game id and app name are asked of it regardless.
 */
#include "settings/game_setting_helper.h"

#include "engine/base/text.h"
#include "platform/sdk/spsdk.h"
#include "settings/game_setting.h"

namespace skiff {
namespace {

bool OnDefaultChannel() {
  return GameSetting::Current().Channel == GameSettingConst::DefaultChanel;
}

}  // namespace

int GameSettingHelper::GetGameId() {
  return ParseInt(SPSDK::GetGameId().value_or("")).value_or(GameSetting::Current().APP_ID);
}

std::string GameSettingHelper::GetChannel() {
  if (OnDefaultChannel()) return GameSetting::Current().Channel;
  std::string channel = SPSDK::GetChannelId().value_or("");
  return channel.empty() ? "errorID" : channel;
}

std::optional<std::string> GameSettingHelper::GetSubChannel() {
  // On the default channel the sub-channel is the channel itself.
  return OnDefaultChannel() ? GetChannel() : SPSDK::GetSubChannelId();
}

std::optional<std::string> GameSettingHelper::GetMutilPackageId() {
  return OnDefaultChannel() ? GameSetting::Current().MutilPackageId : SPSDK::GetMutilPackageId();
}

std::optional<std::string> GameSettingHelper::GetAppName() { return SPSDK::GetAppName(); }

std::string GameSettingHelper::GetPackId() {
  std::string sub = GetSubChannel().value_or("");
  std::string multi = GetMutilPackageId().value_or("");
  // With sub-channel "a1", the area "tw" gives "a1_tw" whatever the multi-package id is. Without
  // an area, "05" gives "a1_05", and "a1_05" stays as it is because it already contains "a1".
  if (std::string area = GetChannelAreaFlag(); !area.empty()) return sub + "_" + area;
  if (multi.empty()) return sub;
  return Contains(multi, sub) ? multi : sub + "_" + multi;
}

std::string GameSettingHelper::GetChannelAreaFlag() {
  return GameSetting::Current().ChannelAreaFlag;
}

}  // namespace skiff
