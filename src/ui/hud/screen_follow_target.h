// Keeps its object over a thing in the world, from the late-update dispatcher. Unlike `Hud` it
// finds its cameras by itself, and shows and hides its children rather than its own object.
#pragma once

#include "core/timers/update_manager.h"
#include "engine/scene/scene_object.h"

namespace skiff {

class Camera;

class ScreenFollowTarget : public Component, public UpdateManager::ILateUpdateObj {
 public:
  void CustomLateUpdate() override;
  void SetVisible(bool val);

  // Must be set by the time it starts.
  Ref<Transform> target;
  Vector3 offset{0};  // in the world
  // By default, those that draw the target's layer and its own.
  Ref<Camera> gameCamera;
  Ref<Camera> uiCamera;
  // Hides when the target leaves the screen, and not only when it is behind the camera.
  bool disableIfInvisible = true;
  bool AlwaysVisible = false;

 protected:
  // In each update that has a target.
  virtual void OnUpdate(bool /*isVisible*/) {}

  // An override of one of these calls it.
  void OnEnable() override { UpdateManager::Add(*this); }
  void OnStart() override;
  void OnDisable() override { UpdateManager::Remove(*this); }

 private:
  bool Shows(Vector3 viewport_point) const;

  bool visible_ = false;
  bool hid_children_ = false;
};

}  // namespace skiff
