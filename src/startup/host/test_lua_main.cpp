/*
 * Starts the services of a development scene, runs "testmain" and drives its frames once `start`
 * has succeeded.
 */
#include "startup/host/test_lua_main.h"

#include "assets/loading/resource_manager.h"
#include "core/log/game_debug.h"
#include "net/gateway/socket_manager.h"
#include "platform/device/platform_api.h"
#include "platform/sdk/spsdk.h"
#include "platform/voice/audio_record.h"
#include "script/protobuf/protobuf_module.h"
#include "startup/boot/game_loading.h"
#include "startup/host/game_event_handler.h"
#include "ui/input/hotkey_handler.h"

namespace skiff {

TestLuaMain* TestLuaMain::Instance() { return Slot<Ref<TestLuaMain>>(); }

void TestLuaMain::WakeHost() {
  // `SceneRunTool` finds the Lua state through this slot.
  Slot<Ref<TestLuaMain>>() = this;
  SocketManager::CreateInstance();
  AudioRecord::CreateInsatnce();
  HotkeyHandler::CreateInsatnce();
  GameEventHandler::CreateInstance();
  PlatformAPI::Init();
  SPSDK::Setup(GameLoading::IsFirstRun());

  OpenState().Open(OpenProtobuf);
  RunEntryScript("testmain");
}

void TestLuaMain::OnFrame() {
  if (!initDone()) return;
  HotkeyHandler::Instance()->CallUpdate();
  GameDebug::CallUpdate();
  // This host drives the resource manager itself, before the script's `update`.
  AssetPipeline::ResourceManager::CallUpdate();
  CallUpdate();
  // Released here rather than in the late frame, so what a late update drops waits for the next
  // frame.
  ReleaseDroppedReferences();
}

}  // namespace skiff
