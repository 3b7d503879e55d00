/*
 * Holds a value, and in each layout pass while enabled draws that part of the foreground and
 * places the thumb. Fractions run along the fill direction, and Oriented converts them to and from
 * the axes of the widget.
 */
#include "toolkit/controls/ui_progress_bar.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "toolkit/input/ui_camera.h"
#include "toolkit/layout/ui_layout_pass.h"
#include "toolkit/ui_space.h"

namespace skiff {

void UIProgressBar::SetValue(float value) {
  // Clamping would let NaN through, and as it equals nothing it would count as a change every
  // time.
  if (std::isnan(value)) return;
  value = std::clamp(value, 0.0f, 1.0f);
  if (numberOfSteps > 1) {
    float gaps = float(numberOfSteps - 1);
    // With 5 steps there are 4 gaps: 0.6 becomes 2.4, rounds to 2 and gives 0.5.
    value = std::round(value * gaps) / gaps;
  }
  if (std::exchange(value_, value) != value) onChange();
}

void UIProgressBar::ForceUpdate() {
  Span span = shown();
  if (foregroundWidget) {
    // Reversing swaps the ends, hence the minimum: 0 to 0.3 from right to left draws from 0.7 with
    // length 0.3.
    float from = std::min(Oriented(span.from), Oriented(span.to));
    float length = span.to - span.from;
    foregroundWidget->SetDrawRegion(horizontal() ? Rect{from, 0, length, 1}
                                                 : Rect{0, from, 1, length});
  }

  UIWidget* bar = thumb ? track() : nullptr;
  if (!bar || &bar->transform() == thumb) return;
  bar->UpdateDueAnchors();
  // Checked again because updating the anchors may have destroyed either.
  if (!thumb || !bar->alive()) return;
  Vector2 at(0.5f);
  at[horizontal() ? 0 : 1] = Oriented(span.thumb);
  Vector4 local(PointOf(bar->local_rect(), at), 0, 1);
  MoveTo(*thumb, Vector2(SpaceToSpace(bar->transform(), thumb->parent()) * local));
}

std::optional<float> UIProgressBar::PointerFraction() const {
  const UIWidget* bar = track();
  if (!bar) return std::nullopt;
  auto point = UICamera::ScreenToLocalPoint(UICamera::last_event_position(), bar->transform());
  Rect rect = bar->local_rect();
  int axis = horizontal() ? 0 : 1;
  // A bar without length has no fractions, and dividing by it must be avoided.
  if (!point || SizeOf(rect)[axis] == 0) return std::nullopt;
  return Oriented((*point - MinOf(rect))[axis] / SizeOf(rect)[axis]);
}

void UIProgressBar::OnEnable() {
  arranging_ = UILayoutPass::Instance().arrange.Subscribe([this] { ForceUpdate(); });
}

UIWidget* UIProgressBar::track() const {
  return foregroundWidget ? foregroundWidget.get() : object().GetComponent<UIWidget>();
}

// Between a fraction along the fill direction and one from the left or the bottom, either way.
float UIProgressBar::Oriented(float fraction) const {
  bool reversed =
      fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
  return reversed ? 1 - fraction : fraction;
}

}  // namespace skiff
