// Which lines the engine log takes. Any thread.
#pragma once

#include <atomic>

#include "engine/base/log.h"
#include "engine/base/slot.h"

namespace skiff {

struct LogFilter {
  static LogFilter& Current() { return Slot<LogFilter>(); }

  // Lines of a milder type are dropped.
  std::atomic<LogType> mildest = LogType::Info;
};

}  // namespace skiff
