// The one Lua function through which UI events, resource loads and visibility reports reach the
// scripts, always with an integer event id first. Main thread only.
#pragma once

#include "engine/base/slot.h"
#include "engine/reflect/callback.h"

namespace skiff {

struct GlobalEventHanlder {
  static GlobalEventHanlder& Instance() { return Slot<GlobalEventHanlder>(); }

  // Gives the callback's first result. An event is dropped while no callback is set, and an error
  // in the callback is logged.
  template <class... Values>
  static Value Call(int id, const Values&... values) {
    return Instance().luaGlobalCallback(id, values...);
  }

  Callback luaGlobalCallback;
};

}  // namespace skiff
