// Lets a Windows build take on the platform and the servers of a phone's build, from a record that
// can travel in a link.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "settings/game_setting_data.h"

namespace skiff::WinGameSetting {

struct WinGameSettingData {
  // From the settings file of a Windows build, and from the current settings on any other.
  static WinGameSettingData CreateDefault();

  // URL-escaped Base64 of the record's JSON. Reading throws `FormatError`.
  static WinGameSettingData CreateFromBase64UrlSafeJson(std::string_view text);
  std::string ToBase64UrlSafeJson() const;

  void MapJson(JsonFields& fields);

  std::string Channel;
  std::string SubChannel;
  std::string ChannelAreaFlag;
  GameSetting::PlatformType PlatformType{};
  std::string DomainType;
  std::string HttpRoot;
  std::string ResDir;
};

// The record that `Setup` last took.
const std::optional<WinGameSettingData>& Data();

// Calls neither callback unless this is a Windows build. A record of another channel is refused.
void Setup(const WinGameSettingData& data, const std::function<void()>& onFinish,
           const std::function<void(const std::string&)>& onError);

}  // namespace skiff::WinGameSetting
