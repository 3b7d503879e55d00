/*
 * Carries a Lua host from wake to destruction. `OnWake` claims the place and has the subclass's
 * `WakeHost` open the state and run the entry script; `OnStart` then calls the script's `start`.
 * The functions taken from the script wait in members until the frame and pause hooks call them.
 */
#include "startup/host/lua_host.h"

#include <algorithm>

#include "assets/formats/lua_file_utils.h"
#include "core/log/game_debug.h"
#include "core/timers/update_manager.h"
#include "engine/game_time.h"
#include "net/gateway/socket_manager.h"
#include "platform/device/platform_api.h"
#include "platform/voice/audio_record.h"
#include "startup/client_run.h"
#include "startup/host/code_handler.h"
#include "startup/views/game_loading_view_controller.h"
#include "ui/hud/hud.h"
#include "ui/input/hotkey_handler.h"
#include "ui/tips/request_loading_tip.h"

namespace skiff {

LuaHost::LuaHost()
    : overlay_reset_(SocketManager::connector_removed().Subscribe(RequestLoadingTip::Reset)) {}

LuaState& LuaHost::OpenState() {
  state_ = std::make_unique<LuaState>(&AssetPipeline::LuaFileUtils::Instance());
  state_->Open(OpenCjson, "cjson");
  return *state_;
}

void LuaHost::RunEntryScript(const std::string& name) {
  // The functions are read back by position, so the names and the indexes below must change
  // together.
  std::vector<Callback> functions =
      state_->RunModule(name, {"start", "update", "lateupdate", "pause"});
  start_ = functions[0];
  update_ = functions[1];
  late_update_ = functions[2];
  pause_ = functions[3];
  CodeHandler::Run();
}

void LuaHost::OnWake() {
  // A host that is refused keeps `hosting_` false, which later stops `OnDestroy` from releasing
  // anything.
  if (!ClientRun::Take(ClientRun::Place::LuaHost, *this)) return;
  hosting_ = true;
  WakeHost();
}

void LuaHost::OnStart() {
  GameLoadingViewController::ShowTips("");
  GameDebug::SetLogLevel(GameDebug::LEVEL_LOG);
  // An error here leaves `init_done_` false, and the subclasses then skip their frame updates.
  std::exchange(start_, nullptr).CallOrThrow();
  init_done_ = true;
}

void LuaHost::CallUpdate() { update_.CallOrThrow(Time::Delta()); }

void LuaHost::CallLateUpdate() {
  late_update_.CallOrThrow(Time::Delta());
  Hud::CallUpdateAll();
  UpdateManager::CallLateUpdate();
}

void LuaHost::ReleaseDroppedReferences() {
  if (state_) state_->ReleaseDropped();
}

// By the wall clock, which unlike the steady one runs on while a device sleeps.
void LuaHost::OnPause(bool paused) {
  double now = Time::Unix();
  if (paused) {
    paused_at_ = now;
    return;
  }
  // Leaving at 100 and returning at 130 gives 30. A clock set back meanwhile gives 0, and so does
  // a return with no recorded pause.
  pause_.CallOrThrow(false, std::max(0.0, now - std::exchange(paused_at_, {}).value_or(now)));
}

void LuaHost::OnDestroy() {
  if (!hosting_) return;  // the services are the running host's
  state_.reset();
  PlatformAPI::Release();
  AudioRecord::Release();
  if (HotkeyHandler* hotkeys = HotkeyHandler::Instance()) hotkeys->Release();
  GameDebug::Release();
}

}  // namespace skiff
