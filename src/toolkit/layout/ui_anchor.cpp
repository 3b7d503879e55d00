/*
 * Moves its object to a point of the target's rect in each layout pass while enabled; without a
 * rect it stays put.
 */
#include "toolkit/layout/ui_anchor.h"

#include "toolkit/layout/ui_layout_pass.h"
#include "toolkit/ui_space.h"

namespace skiff {

void UIAnchor::Reposition() {
  if (std::optional<Rect> rect = target.Locate(object())) {
    MoveTo(transform(), PointOf(*rect, PivotOffset(side)) + offset);
  }
}

void UIAnchor::OnEnable() {
  arranging_ = UILayoutPass::Instance().arrange.Subscribe([this] {
    Reposition();
    // Disabling drops the subscription through `OnDisable`.
    if (runOnlyOnce) SetEnabled(false);
  });
}

}  // namespace skiff
