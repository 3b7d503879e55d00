/*
 * Passes presses and drags to `Follow` while the pointer has a fraction; a release only calls
 * `onDragFinished`.
 */
#include "toolkit/controls/ui_slider.h"

namespace skiff {

void UISlider::Press(bool pressed) {
  if (!pressed) return onDragFinished();
  if (std::optional<float> fraction = PointerFraction()) Follow(*fraction, true);
}

void UISlider::Drag(Vector2) {
  if (std::optional<float> fraction = PointerFraction()) Follow(*fraction, false);
}

}  // namespace skiff
