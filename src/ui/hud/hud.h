// A UI element that stays over a thing in the world. It deactivates its object while the target is
// off screen or behind the camera, and activates it again when the target comes back.
#pragma once

#include "engine/base/signal.h"
#include "engine/scene/scene_object.h"

namespace skiff {

class Camera;

class Hud final : public Component {
 public:
  // Updates every element that has started, in the order in which they did. The Lua host calls it
  // after the scripts' late update.
  static void CallUpdateAll();

  // Does nothing without a target and both cameras.
  void CheckShow();

  // Scripts may take these steps themselves.
  void OnWake() override { isAutoUpdate = true; }
  void OnStart() override;
  void OnDestroy() override;

  Ref<Transform> target;
  Vector3 targetPosOffest{0};  // in the world
  Ref<Camera> gameCamera;
  Ref<Camera> uiCamera;
  bool isAutoUpdate = false;

 private:
  Subscription registration_;
};

}  // namespace skiff
