// Recognises a quick, straight swipe that starts on its object, and reports it on release: by a
// named message to `target`, and then to `onSwipe`.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/scene_object.h"
#include "toolkit/input/ui_listener.h"

namespace skiff {

class SwipeEventHandler final : public Component, public UIListener {
 public:
  enum SwipeDirection : int {
    None = 0,
    Right = 1,
    Left = 2,
    Up = 4,
    Down = 8,
    Horizontal = Right | Left,
    Vertical = Up | Down,
    All = Horizontal | Vertical,
  };

  // Of a unit vector. `tolerance` is how far below 1 the cosine of its angle to the axis may be.
  static SwipeDirection GetSwipeDirection(Vector2 direction, float tolerance);
  bool IsValidDirection(SwipeDirection direction) const {
    return direction != None && (direction & ~validDirections) == 0;
  }

  int validDirections = None;  // flags
  // A step of the drag that is shorter, in pixels, is passed over.
  float minDistance = 1;
  // A step's length over the seconds since the press; a slower one fails the swipe.
  float minVelocity = 1;
  float directionTolerance = 0.2f;

  Ref<SceneObject> target;
  std::string methodName = "OnSwipe";
  std::function<void(SwipeDirection)> onSwipe;

 private:
  void OnPress(bool pressed) override;
  void OnDrag(Vector2 delta) override;
  void OnDestroy() override { onSwipe = nullptr; }

  SwipeDirection direction_ = None;
  double pressed_at_ = 0;
  bool failed_ = false;
};

}  // namespace skiff
