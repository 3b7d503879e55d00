/*
 * Creates the game's services, opens the Lua state with protobuf and runs "main", in that order,
 * so that the script finds the services ready. Afterwards it drives the frames: hotkeys and
 * network come before the script's `update`, and dropped references are released after the late
 * updates.
 */
#include "startup/host/lua_main.h"

#include "core/log/game_debug.h"
#include "net/gateway/socket_manager.h"
#include "net/http/www_request.h"
#include "net/tcp/network_manager.h"
#include "platform/device/platform_api.h"
#include "platform/purchases/app_store_in_app_manager.h"
#include "platform/sdk/spsdk.h"
#include "platform/voice/audio_record.h"
#include "script/protobuf/protobuf_module.h"
#include "settings/game_setting.h"
#include "startup/boot/game_loading.h"
#include "startup/host/game_event_handler.h"
#include "ui/input/hotkey_handler.h"

namespace skiff {

LuaMain* LuaMain::Instance() { return Slot<Ref<LuaMain>>(); }

void LuaMain::CreatePurchases() {
  AppStoreInAppManager::CreateInstance([] {
    // Read when the function is called, not when it is handed over.
    const GameSetting::Values& settings = GameSetting::Current();
    return PurchaseSettings{settings.APP_ID, settings.Channel, settings.SDK_SERVER};
  });
}

void LuaMain::WakeHost() {
  // Set before "main" runs, so that code called from the script can already find the host.
  Slot<Ref<LuaMain>>() = this;
  SocketManager::CreateInstance();
  WWWRequest::CreateInstance();
  AudioRecord::CreateInsatnce();
  HotkeyHandler::CreateInsatnce();
  GameEventHandler::CreateInstance();
  CreatePurchases();
  NetworkManager::CreateInstance();
  PlatformAPI::Init();
  SPSDK::Setup(GameLoading::IsFirstRun());

  LuaState& state = OpenState();
  state.Preload("protobuf.c", OpenProtobuf);
  state.Open(OpenProtobuf);
  RunEntryScript("main");
}

void LuaMain::OnFrame() {
  // Holds back hotkeys and network too until `start` has succeeded; the late frame has no such
  // check.
  if (!initDone()) return;
  HotkeyHandler::Instance()->CallUpdate();
  if (NetworkManager* network = NetworkManager::Instance()) network->CallUpdate();
  CallUpdate();
}

void LuaMain::OnLateFrame() {
  CallLateUpdate();
  ReleaseDroppedReferences();
  GameDebug::CallUpdate();
}

}  // namespace skiff
