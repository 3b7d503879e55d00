/*
 * Publishes the waking component and its bound root view through global slots, and signals changes
 * of the UI mode.
 */
#include "ui/layers/layer_manager.h"

#include "core/log/game_debuger.h"
#include "core/text/bool_text.h"

namespace skiff {

LayerManager* LayerManager::Instance() { return Slot<Ref<LayerManager>>(); }

const GameRoot& LayerManager::Root() { return Slot<GameRoot>(); }

void LayerManager::SwitchLayerMode(UIMode mode, bool forceSwitch) {
  // The mode is stored before the signal, so listeners that ask for the current mode get the new
  // one.
  if (std::exchange(mode_, mode) != mode || forceSwitch) OnChangeUIMode(mode);
}

void LayerManager::OnWake() {
  Slot<Ref<LayerManager>>() = this;
  Slot<GameRoot>().Setup(transform());
}

void LayerManager::OnPause(bool paused) {
  GameDebuger::Log(name() + " paused: " + BoolText(paused));
}

}  // namespace skiff
