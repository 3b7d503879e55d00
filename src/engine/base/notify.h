// For a callback that is kept in a field, where it may be unset or replace itself while it runs.
#pragma once

#include <functional>

#include "engine/base/log.h"

namespace skiff {

// Calls a copy, if there is anything to call. An exception is logged and goes no further.
inline void Notify(std::function<void()> callback) {
  if (callback) Guarded(callback);
}

}  // namespace skiff
