/*
 * Judges a swipe step by step while the finger drags and reports it on release. Each long enough
 * step must be fast, in an allowed direction and the same as the one before; one bad step fails
 * the whole gesture until the next press or release resets it.
 */
#include "ui/input/swipe_event_handler.h"

#include <algorithm>

#include "engine/game_time.h"
#include "engine/reflect/convert.h"

namespace skiff {

SwipeEventHandler::SwipeDirection SwipeEventHandler::GetSwipeDirection(Vector2 direction,
                                                                       float tolerance) {
  // A tolerance of 0.2 asks for at least 0.8 along an axis: (0.96, 0.28) is Right, while (0.71,
  // 0.71) is None.
  float least = std::clamp(1 - tolerance, 0.0f, 1.0f);
  if (direction.x >= least) return Right;
  if (-direction.x >= least) return Left;
  if (direction.y >= least) return Up;
  if (-direction.y >= least) return Down;
  return None;
}

void SwipeEventHandler::OnPress(bool pressed) {
  bool failed = std::exchange(failed_, false);
  SwipeDirection direction = std::exchange(direction_, None);
  if (pressed) {
    pressed_at_ = Time::SinceStartup();
  } else if (!failed && direction != None) {
    if (target && !methodName.empty()) {
      target->SendMessage(std::string(methodName), ToValue(direction));
    }
    // Calls a copy, so that a handler may replace or clear onSwipe while it runs.
    if (auto callback = onSwipe) callback(direction);
  }
}

void SwipeEventHandler::OnDrag(Vector2 delta) {
  float distance = glm::length(delta);
  if (failed_ || distance < minDistance) return;

  double seconds = Time::SinceStartup() - pressed_at_;
  double velocity = seconds > 0 ? distance / seconds : 0;
  SwipeDirection step = GetSwipeDirection(Vector2(Normalized({delta, 0})), directionTolerance);
  bool turned = direction_ != None && direction_ != step;
  failed_ = velocity < minVelocity || !IsValidDirection(step) || turned;
  direction_ = step;
}

}  // namespace skiff
