/*
 * Places children by whole steps from the left or top edge, on each anchoring or change and at the
 * first layout after enabling.
 */
#include "ui/widgets/ui_adapt_grid.h"

#include <algorithm>

namespace skiff {

void UIAdaptGrid::Reposition() {
  auto takes_place = [&](Transform* child) {
    return !mHideInactive || child->object().active_self();
  };
  int count = int(std::ranges::count_if(transform().children(), takes_place));
  bool horizontal = mArrangement == Arrangement::Horizontal;
  int size = horizontal ? width() : height();
  // A width of 300 and four children give a step of 100: -150, -50, 50 and 150. A lone child stays
  // at the starting edge.
  int step = count > 1 ? size / (count - 1) : 0;

  int along = -(size / 2);
  for (Transform* child : transform().children()) {
    if (!takes_place(child)) continue;
    child->SetLocalPosition((horizontal ? kRight : -kUp) * float(along));
    along += step;
  }
}

void UIAdaptGrid::MarkAsChanged() {
  UIWidget::MarkAsChanged();
  Reposition();
}

void UIAdaptGrid::OnEnable() {
  UIWidget::OnEnable();
  placed_ = false;
}

void UIAdaptGrid::OnLayout() {
  if (!std::exchange(placed_, true)) Reposition();
}

}  // namespace skiff
