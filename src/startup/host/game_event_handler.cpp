/*
 * Keeps one component that turns engine events into calls to the scripts, and passes their quit
 * call on to the timer, the zip manager and the updater.
 */
#include "startup/host/game_event_handler.h"

#include "assets/update/asset_update.h"
#include "assets/update/zip_manager.h"
#include "core/timers/cs_timer.h"
#include "engine/base/slot.h"
#include "engine/scene/scenes.h"
#include "toolkit/input/ui_camera.h"

namespace skiff {

void GameEventHandler::CreateInstance() {
  // A second call leaves the first instance, with its callbacks, in place.
  if (Instance()) return Log::Error("GameEventHandler.Instance already exist");
  Slot<Ref<GameEventHandler>>() = &NewKeptComponent<GameEventHandler>("GameEventHandler");
}

GameEventHandler* GameEventHandler::Instance() { return Slot<Ref<GameEventHandler>>(); }

void GameEventHandler::CallApplicationQuit() {
  if (auto* timer = CSTimer::Instance()) timer->DoApplicationQuit();
  if (auto* zip = AssetPipeline::ZipManager::Instance()) zip->DoApplicationQuit();
  if (auto* updater = AssetPipeline::AssetUpdate::Instance()) updater->DoApplicationQuit();
}

void GameEventHandler::OnEnable() {
  // The lambda holds `this`, so the subscription is kept and dropped in `OnDisable`.
  clicks_ = UICamera::onClick().Subscribe([this](SceneObject& clicked) { on_click_(clicked); });
}

}  // namespace skiff
