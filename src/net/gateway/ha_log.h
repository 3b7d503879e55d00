// The gateway's own gate in front of the engine log. A line that is not shown is never formatted.
// Any thread.
#pragma once

#include <fmt/core.h>

#include <atomic>

#include "engine/base/log.h"
#include "engine/base/slot.h"

namespace skiff::HaLog {

// 0 shows errors only, 1 adds information and 2 adds warnings, which follow every packet.
inline std::atomic<int>& ShowLogLevel() {
  struct Level : std::atomic<int> {};
  return Slot<Level>();
}

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  if (ShowLogLevel() > 0) skiff::Log::Info(fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  if (ShowLogLevel() > 1) skiff::Log::Warning(fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  if (ShowLogLevel() >= 0) skiff::Log::Error(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace skiff::HaLog
