/*
 * Each frame covers a share of the way left, through the scroll view if the object has one, and
 * arrival switches the spring off.
 */
#include "toolkit/scrolling/ui_spring.h"

#include <algorithm>
#include <cmath>

#include "engine/game_time.h"
#include "toolkit/scrolling/ui_scroll_view.h"

namespace skiff {

Vector3 SpringStep(Vector3 position, Vector3 remaining, float strength) {
  if (glm::length(remaining) < 0.5f) return remaining;
  // The exponential makes the pace independent of the frame rate: at strength 10, a frame of 0.1 s
  // covers 1 - e^-1, about 63%.
  Vector3 step = remaining * (1 - std::exp(-std::max(strength, 0.0f) * Time::UnscaledDelta()));
  // Far down a long list, a small step is lost in rounding and would never get it there.
  bool lost = step != Vector3(0) && position + step == position;
  return lost ? remaining : step;
}

void UISpring::OnFrame() {
  if (!target) return SetEnabled(false);
  Vector3 remaining = *target - transform().local_position();
  Vector3 step = SpringStep(transform().local_position(), remaining, strength);
  if (auto* view = object().GetComponent<UIScrollView>()) {
    view->currentMomentum = Vector3(0);
    view->MoveRelative(step);
  } else {
    transform().SetLocalPosition(transform().local_position() + step);
  }

  if (step != remaining) return;
  SetEnabled(false);
  // Last, and from a copy, so that the callback may replace `onFinished` or start the spring
  // again.
  if (auto callback = onFinished) callback();
}

}  // namespace skiff
