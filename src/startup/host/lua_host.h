// What the game's Lua host and the test scenes' have in common: the Lua state, and the four
// functions of the table that its first script returns.
//
//   start()                   once, on the host's first frame
//   update(seconds)           each frame, once `start` has succeeded
//   lateupdate(seconds)       each late frame
//   pause(false, seconds)     on coming back, with the time spent away
//
// Any of them may be missing. An error in one is logged and ends that hook.
//
// One host runs in a launch: another that wakes later, even once the first is gone, gives way as it
// wakes (see `ClientRun`), before it has made anything, and releases nothing when it goes.
#pragma once

#include <memory>
#include <optional>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "script/lua_state.h"

namespace skiff {

class LuaHost : public Component {
 public:
  static bool IsAndroid64bit() { return sizeof(void*) == 8; }

  // Null until it wakes, and once it is destroyed.
  LuaState* luaState() const { return state_.get(); }

 protected:
  LuaHost();

  // With the framework's classes and "cjson".
  LuaState& OpenState();
  // Throws `ScriptError` when the script is missing, fails or returns no table.
  void RunEntryScript(const std::string& name);

  // The host's wake, once it has taken the client's place of Lua host.
  virtual void WakeHost() = 0;

  bool initDone() const { return init_done_; }
  void CallUpdate();
  // With the HUD elements and the late-update dispatcher.
  void CallLateUpdate();
  void ReleaseDroppedReferences();

 private:
  void OnWake() final;
  void OnStart() override;
  void OnPause(bool paused) override;
  void OnDestroy() override;

  std::unique_ptr<LuaState> state_;
  Callback start_, update_, late_update_, pause_;
  bool init_done_ = false;
  bool hosting_ = false;
  std::optional<double> paused_at_;
  Subscription overlay_reset_;
};

}  // namespace skiff
