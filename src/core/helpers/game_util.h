// Runs callbacks that may be absent or may throw.
#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "core/log/game_debug.h"

namespace skiff {

namespace GameUtil {

using OnError = std::function<void(const std::exception&)>;

// An exception is logged, handed to `onError`, and goes no further.
inline void SafeRun(const std::function<void()>& act, const OnError& onError = nullptr) {
  try {
    if (act) act();
  } catch (const std::exception& failure) {
    GameDebug::LogException(failure);
    if (onError) onError(failure);
  }
}

template <class T>
void SafeRun(const std::function<void(T)>& act, std::type_identity_t<T> param,
             const OnError& onError = nullptr) {
  if (act) SafeRun([&] { act(param); }, onError);
}

// This form lets exceptions through.
template <class T, class R>
void SafeRun(const std::function<void(T, R)>& act, std::type_identity_t<T> first,
             std::type_identity_t<R> second) {
  if (act) act(first, second);
}

// Trace points that are switched off.
inline void LogFish(std::string_view /*text*/) {}
inline void LogRedPoint(std::string_view /*text*/) {}
inline void LOGModule(std::string_view /*text*/) {}

}  // namespace GameUtil

namespace ClassExtension {
using GameUtil::SafeRun;
}  // namespace ClassExtension

}  // namespace skiff
