/*
 * Turns the view's position into a run of consecutive indices, as many as there are children, and
 * gives each index to a fixed slot. While the list scrolls, a child is moved and announced only
 * when its index changes. Both the layout pass and the view's own moves lead to `WrapContent`,
 * which compares with `shown_` to skip what is already in place.
 */
#include "toolkit/scrolling/ui_wrap_content.h"

#include <algorithm>
#include <cmath>

#include "toolkit/layout/ui_layout_pass.h"
#include "toolkit/ui_space.h"

namespace skiff {
namespace {

Vector2 ListDirection(const UIScrollView& view) {
  return view.can_move_vertically() ? Vector2(0, -1) : Vector2(1, 0);
}

}  // namespace

void UIWrapContent::WrapContent() {
  // A callback that scrolls the view would come back here through `moved`, in the middle of the
  // loop.
  if (wrapping_) return;
  if (auto* view = object().GetComponentInParents<UIScrollView>(); view != view_ || !view_moved_) {
    view_ = view;
    if (view && active()) view_moved_ = view->moved.Subscribe([this] { WrapContent(); });
  }
  int count = int(transform().children().size());
  if (!view_ || count == 0 || itemSize <= 0) return;

  bool endless = minIndex == maxIndex;
  if (endless) view_->restrictWithinPanel = false;
  Vector2 step = ListDirection(*view_) * float(itemSize);
  int64_t first = FirstIndex(*view_, count);
  shown_.resize(size_t(count));

  wrapping_ = true;
  // A callback may take children away.
  for (int slot = 0; slot < std::min(count, int(transform().children().size())); ++slot) {
    Transform& item = *transform().children()[size_t(slot)];
    // The one index of the run that equals the slot modulo `count`: with 5 children and `first` 7,
    // slots 0 to 4 get 10, 11, 7, 8 and 9. The second modulo is there because `%` keeps the sign
    // of a negative operand.
    int64_t wanted = first + ((slot - first) % count + count) % count;
    std::optional<int> index;
    if (endless || wanted <= maxIndex) index = int(wanted);

    Shown& shown = shown_[size_t(slot)];
    if (shown.item == &item && shown.index == index) continue;
    shown = {&item, index};
    item.object().SetActive(index.has_value());
    if (!index) continue;
    // Keeps the coordinate across the list, which the layout of the items may have set.
    Vector2 across = Vector2(item.local_position()) * Vector2(step.x == 0, step.y == 0);
    MoveTo(item, across + step * float(*index));
    if (auto callback = onInitializeItem) Guarded([&] { callback(item.object(), slot, *index); });
  }
  wrapping_ = false;
}

void UIWrapContent::Refresh() {
  for (Shown& shown : shown_) shown = {};
  WrapContent();
}

// Of the run of `count` indices that is centred on the view, as far as the range allows.
int UIWrapContent::FirstIndex(const UIScrollView& view, int count) const {
  Vector4 center(PointOf(view.view(), Vector2(0.5f)), 0, 1);
  Vector2 local(SpaceToSpace(view.transform(), &transform()) * center);
  double middle = glm::dot(local, ListDirection(view)) / float(itemSize);
  double first = std::round(middle - (count - 1) / 2.0);
  if (minIndex == maxIndex) return ToInt(first);
  // The lower bound comes last, so a range shorter than the run starts at `minIndex`: for 0 to 2
  // and 5 children this gives 0, not -2.
  return ToInt(std::max(std::min(first, double(maxIndex) - count + 1), double(minIndex)));
}

void UIWrapContent::OnEnable() {
  arranging_ = UILayoutPass::Instance().arrange.Subscribe([this] { WrapContent(); });
}

void UIWrapContent::OnDisable() {
  arranging_ = {};
  // An empty subscription also makes `WrapContent` subscribe again after the next enabling, even
  // to the same view.
  view_moved_ = {};
}

}  // namespace skiff
