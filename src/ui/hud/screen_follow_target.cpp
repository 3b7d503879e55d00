/*
 * Places the object over its target in the late update, and shows or hides the children as the
 * target's point enters or leaves view. Starting looks up missing cameras and hides the children,
 * so that the first update settles what shows.
 */
#include "ui/hud/screen_follow_target.h"

#include "engine/render/camera.h"
#include "toolkit/input/ui_camera.h"

namespace skiff {

void ScreenFollowTarget::OnStart() {
  if (!target) {
    Log::Error("Expected to have 'target' set to a valid transform");
    SetEnabled(false);
    return;
  }
  if (!gameCamera) gameCamera = UICamera::FindCameraForLayer(target->object().layer());
  if (!uiCamera) uiCamera = UICamera::FindCameraForLayer(object().layer());
  SetVisible(false);
}

void ScreenFollowTarget::CustomLateUpdate() {
  if (!target || !gameCamera || !uiCamera) return;

  Vector3 point = gameCamera->WorldToViewportPoint(target->position() + offset);
  bool visible = Shows(point);
  if (visible) {
    transform().SetPosition(uiCamera->ViewportToWorldPoint(point));
    // The world position carries the viewport point's depth along; zeroing the local z keeps the
    // object in its parent's plane.
    transform().SetLocalPosition({Vector2(transform().local_position()), 0});
  }
  if (visible != visible_) SetVisible(visible);
  OnUpdate(visible);
}

bool ScreenFollowTarget::Shows(Vector3 point) const {
  if (AlwaysVisible) return true;
  bool in_front = gameCamera->orthographic || point.z > 0;
  bool in_view = point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1;
  return in_front && (in_view || !disableIfInvisible);
}

void ScreenFollowTarget::SetVisible(bool val) {
  visible_ = val;
  // One that is always visible leaves its children alone, unless it hid them before it was.
  if (AlwaysVisible && !(val && hid_children_)) return;
  hid_children_ = !val;
  // Goes over a copy, as switching a child may change the list of children.
  for (Transform* child : std::vector(transform().children())) child->object().SetActive(val);
}

}  // namespace skiff
