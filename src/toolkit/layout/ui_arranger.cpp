/*
 * Remembers that an arrangement is due and carries it out once, in a layout pass. `due_` survives
 * being disabled but the subscription does not, so enabling subscribes again.
 */
#include "toolkit/layout/ui_arranger.h"

#include <algorithm>

#include "toolkit/layout/ui_layout_pass.h"

namespace skiff {

std::vector<Transform*> UIArranger::GetChildList() const {
  std::vector<Transform*> children = transform().children();
  if (hideInactive) {
    std::erase_if(children, [](const Transform* child) { return !child->object().active_self(); });
  }
  if (sorting == Sorting::Alphabetic) {
    std::ranges::stable_sort(children, {}, &Transform::name);
  }
  return children;
}

void UIArranger::Reposition() {
  // Both are cleared before placing, so that a request made during `Place` counts for the next
  // pass.
  due_ = false;
  arranging_ = {};
  if (std::vector<Transform*> children = GetChildList(); !children.empty()) Place(children);
}

void UIArranger::RepositionLater() {
  due_ = true;
  if (!active() || arranging_) return;
  arranging_ = UILayoutPass::Instance().arrange.Subscribe([this] { Reposition(); });
}

void UIArranger::RepositionIfDue() {
  if (due_ && active()) Reposition();
}

void UIArranger::OnEnable() {
  if (due_) RepositionLater();
}

}  // namespace skiff
