// The Lua host of a development scene. It runs "testmain", with fewer services than a game has.
#pragma once

#include "startup/host/lua_host.h"

namespace skiff {

class TestLuaMain : public LuaHost {
 public:
  static TestLuaMain* Instance();

 private:
  void WakeHost() override;
  void OnFrame() override;
  void OnLateFrame() override { CallLateUpdate(); }
};

}  // namespace skiff
