// The channel and the ids of this package, from the channel SDK and the settings. It is a class
// only because scripts can make one.
#pragma once

#include <optional>
#include <string>

#include "engine/reflect/reflected.h"

namespace skiff {

class GameSettingHelper : public Shared {
 public:
  // The SDK's, or the current app id when it gives no number.
  static int GetGameId();
  // "errorID" when the package is not of the default channel and the SDK names none.
  static std::string GetChannel();

  // None when the SDK is asked and gives nothing.
  static std::optional<std::string> GetSubChannel();
  static std::optional<std::string> GetMutilPackageId();
  static std::optional<std::string> GetAppName();

  // The sub-channel with the area flag, or else with the multi-package id.
  static std::string GetPackId();
  static std::string GetChannelAreaFlag();
};

}  // namespace skiff
