// The game's Lua host. Start-up puts it on the root UI object as its last step; it creates the
// services that the scripts use, and runs "main".
#pragma once

#include "engine/base/signal.h"
#include "startup/host/lua_host.h"

namespace skiff {

class LuaMain : public LuaHost {
 public:
  static LuaMain* Instance();
  // Makes the purchase service, with the game's settings, unless there is one.
  static void CreatePurchases();

 private:
  void WakeHost() override;
  void OnFrame() override;
  void OnLateFrame() override;
};

}  // namespace skiff
