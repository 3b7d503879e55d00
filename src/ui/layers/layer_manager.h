// The component on the root UI object: it binds the root view and holds the UI's mode.
#pragma once

#include "engine/base/signal.h"
#include "ui/layers/game_root.h"
#include "ui/layers/ui_layer_type.h"

namespace skiff {

// `NULL` itself is a macro.
enum class UIMode { NULL_MODE, LOGIN, GAME, BATTLE, STORY, MARRY };

class LayerManager final : public Component {
 public:
  // The one that woke last, and the view of its object; until then null, and a view of nothing.
  static LayerManager* Instance();
  static const GameRoot& Root();

  static int GetOriginDepthByLayerType(UILayerType type) { return int(type) * 10; }
  static UILayerType GetLayerTypeByDepth(int /*depth*/) { return UILayerType::DefaultModule; }

  UIMode CurUIMode() const { return mode_; }
  // Raises `OnChangeUIMode` for a change, or when forced.
  void SwitchLayerMode(UIMode mode, bool forceSwitch);

  // These have no effect.
  void AdjustCameraPosition(bool /*battleMode*/) {}
  void LockUICamera(bool /*isLock*/) {}
  void SetUIModuleRootActive(bool /*b*/) {}
  void ClearBattleUIHUDPanel() {}

  Signal<UIMode> OnChangeUIMode;

 private:
  void OnWake() override;
  void OnPause(bool paused) override;

  UIMode mode_ = UIMode::NULL_MODE;
};

}  // namespace skiff
