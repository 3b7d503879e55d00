/*
 * Builds a record of channel, platform and servers, turns it into text and back, and applies it to
 * the current settings. `CreateDefault` reads those settings, and `Setup` writes to them after
 * keeping the record in a slot, where `Data` finds it. `MapJson` names the fields for both
 * directions of the text form.
 */
#include "settings/win_game_setting.h"

#include "core/codecs/base64.h"
#include "core/log/game_debug.h"
#include "engine/base/url_escape.h"
#include "settings/game_setting.h"

namespace skiff::WinGameSetting {
namespace {

std::optional<WinGameSettingData>& Taken() { return Slot<std::optional<WinGameSettingData>>(); }

// Cuts the last segment, "H/r1/P" becoming "H/r1". A text without a slash comes back whole, since
// `rfind` then gives `npos`.
std::string ParentOf(const std::string& url) { return url.substr(0, url.rfind('/')); }

}  // namespace

WinGameSettingData WinGameSettingData::CreateDefault() {
  const GameSetting::Values& values = GameSetting::Current();
  // The settings file must have been read by now, as it is dereferenced unchecked.
  // `ChannelAreaFlag` stays empty on this path.
  if (GameSetting::IsOriginWinPlatform()) {
    const GameSettingData& file = *values.gameSettingData;
    return {.Channel = file.channel,
            .SubChannel = file.channel,
            .PlatformType = GameSetting::PlatformType::Android,
            .DomainType = file.domainType,
            .HttpRoot = file.httpRoot,
            .ResDir = file.resdir};
  }
  // The two `ParentOf` calls undo `PlatformRootUnder`, which holds while neither `ResDir` nor the
  // platform name contains a slash.
  return {.Channel = values.Channel,
          .SubChannel = values.SubChannel,
          .ChannelAreaFlag = values.ChannelAreaFlag,
          .PlatformType = values.Platform,
          .DomainType = values.DomainName,
          .HttpRoot = ParentOf(ParentOf(values.PlatformHttpRoot)),
          .ResDir = values.ResDir};
}

WinGameSettingData WinGameSettingData::CreateFromBase64UrlSafeJson(std::string_view text) {
  return FromJson<WinGameSettingData>(DecodeBase64(UnescapeUrl(text)));
}

std::string WinGameSettingData::ToBase64UrlSafeJson() const {
  return EscapeUrl(EncodeBase64(ToJson(*this)));
}

void WinGameSettingData::MapJson(JsonFields& fields) {
  fields("Channel", Channel)("SubChannel", SubChannel)("ChannelAreaFlag", ChannelAreaFlag);
  fields("PlatformType", PlatformType)("DomainType", DomainType);
  fields("HttpRoot", HttpRoot)("ResDir", ResDir);
}

const std::optional<WinGameSettingData>& Data() { return Taken(); }

void Setup(const WinGameSettingData& data, const std::function<void()>& onFinish,
           const std::function<void(const std::string&)>& onError) {
  if (!GameSetting::IsOriginWinPlatform()) return;
  GameSetting::Values& values = GameSetting::Current();
  // The channel is compared before anything is written, so a refused record leaves both `Data` and
  // the settings unchanged.
  if (data.Channel != values.Channel) {
    if (onError) onError("data.Channel != GameSetting.Channel");
    return;
  }

  Taken() = data;
  values.Platform = data.PlatformType;
  GameDebug::Log("WinGameSetting ReloadPlatformType");
  values.DomainName = data.DomainType;
  GameDebug::Log("WinGameSetting ReloadDomainType");
  GameDebug::Log("WinGameSetting ReloadChannel");
  values.ResDir = data.ResDir;
  // Must follow the assignment of `ResDir`, which `PlatformRootUnder` reads from the current
  // settings.
  values.PlatformHttpRoot = GameSetting::PlatformRootUnder(data.HttpRoot);
  GameDebug::Log("WinGameSetting ReloadStaticData");
  if (onFinish) onFinish();
}

}  // namespace skiff::WinGameSetting
