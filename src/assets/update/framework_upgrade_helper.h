// Gates for calls that only some versions of the framework can make. Scripts are updated ahead of
// the application, so they may run on an older one.
#pragma once

#include <functional>

#include "core/log/game_debug.h"
#include "engine/host/host.h"
#include "settings/game_version.h"

namespace skiff::FrameworkUpgradeHelper {

inline bool IsSupported(int version) {
  return Host::Current().platform != RuntimePlatform::IOS ||
         GameVersion::frameworkVersion >= version;
}

// A failure is logged and gives the default value.
template <class Function>
auto Get(Function func) -> decltype(func()) {
  try {
    return func();
  } catch (const std::exception& failure) {
    GameDebug::LogError(failure.what());
    return decltype(func())();
  }
}

// The default value when that version is not supported. Android cannot tell beforehand, so there a
// failure is taken as the answer.
template <class Function>
auto Get(Function func, int version) -> decltype(func()) {
  if (!IsSupported(version)) return decltype(func())();
  return Host::Current().platform == RuntimePlatform::Android ? Get(func) : func();
}

inline void Call(const std::function<void()>& action) { Get(action); }
inline void Call(const std::function<void()>& action, int version) { Get(action, version); }

}  // namespace skiff::FrameworkUpgradeHelper
