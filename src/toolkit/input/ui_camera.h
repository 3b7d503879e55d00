// Beside a camera, turns the mouse, touches and keys into notifications for the objects that the
// camera sees. A pointer is over the topmost visible widget whose collider it hits; of several UI
// cameras the one of greatest depth is asked first.
#pragma once

#include <optional>

#include "engine/base/signal.h"
#include "engine/scene/scene_object.h"
#include "toolkit/input/ui_listener.h"

namespace skiff {

class Camera;
class UICamera;

struct UIHit {
  Ref<SceneObject> object;
  Ref<UICamera> camera;
  Vector3 point{0};
  int64_t depth = 0;
};

// The mouse or a finger. Positions are in screen pixels from the bottom-left corner.
struct UITouch {
  Vector2 position{0};
  Vector2 delta{0};
  Vector2 total_delta{0};  // since the press
  Ref<SceneObject> pressed;
  Ref<SceneObject> over;
  bool dragging = false;
};

class UICamera : public Component {
 public:
  // The active UI camera of greatest depth.
  static UICamera* EventHandler();
  // The camera that draws `layer`: a UI camera's for choice, else any.
  static Camera* FindCameraForLayer(int layer);

  // Of the pointer event being delivered, or else of the last one.
  static UICamera* current();
  static Camera* current_camera();
  static const UITouch& current_touch();
  static const UIHit& last_hit();
  static Vector2 last_event_position() { return current_touch().position; }

  static SceneObject* hovered_object();
  static SceneObject* selected_object();
  static void SetSelectedObject(SceneObject* object);

  // Every click on any object, before the object is told.
  static Signal<SceneObject&>& onClick();

  // What a pointer at `screen_point` would be over.
  static std::optional<UIHit> Raycast(Vector2 screen_point);
  // Every visible object that this camera has at `screen_point`, topmost first; at equal depths,
  // in the order in which the ray cast reports them.
  std::vector<UIHit> RaycastAll(Vector2 screen_point);

  Camera* camera() const;
  // Where a screen point meets the x-y plane of `space`, in that space. None when it never does.
  static std::optional<Vector2> ScreenToLocalPoint(Vector2 screen_point, const Transform& space);

  int eventReceiverMask = -1;
  // How far the ray reaches; 0 or less for the camera's own range.
  float rangeDistance = -1;
  // A press becomes a drag, and is no click any more, this many pixels from where it began.
  float dragThreshold = 10;
  float tooltipDelay = 1;

 private:
  template <class Visit>
  void VisitHits(Vector2 screen_point, Visit visit);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace skiff
