/*
 * Chooses a child by how far the scroll view would have to move to centre it, and has the view
 * spring there. The view calls it through centerOnChild on release, and its scroll bars through
 * one shared callback. Attach sets up both links and RemoveForObject undoes them.
 */
#include "toolkit/scrolling/ui_center_on_child.h"

#include "toolkit/controls/ui_scroll_bar.h"
#include "toolkit/ui_space.h"
#include "toolkit/ui_tools.h"

namespace skiff {
namespace {

// The move of the view that would put `item` in its centre.
Vector2 WayToCenter(const UIScrollView& view, const Transform& item) {
  Vector2 place(SpaceToSpace(item, &view.transform())[3]);
  return (PointOf(view.view(), Vector2(0.5f)) - place) * view.axes();
}

}  // namespace

void UICenterOnChild::CenterNearest(Vector2 drift) {
  if (!view_) return;
  Transform* nearest = nullptr;
  float least = 0;
  for (Transform* child : transform().children()) {
    if (!child->object().active()) continue;
    // With a drift of -40, a child that needs a move of -50 is 10 away and beats one already
    // centred, which is 40 away. On a tie the earlier child stays.
    float distance = glm::distance(WayToCenter(*view_, *child), drift);
    if (nearest && distance >= least) continue;
    nearest = child;
    least = distance;
  }
  if (nearest) CenterOn(*nearest);
}

void UICenterOnChild::CenterOn(Transform& target) {
  if (!view_) return;
  centered_ = &target.object();
  Vector3 way(WayToCenter(*view_, target), 0);
  view_->SpringTo(view_->transform().local_position() + way, springStrength, [self = Ref(this)] {
    if (self) self->onFinished();
  });
  if (auto callback = onCenter) callback(target.object());
}

void UICenterOnChild::RemoveForObject() {
  // Emptying view_ first makes a second call harmless, such as Attach on a component already
  // detached.
  UIScrollView* view = std::exchange(view_, nullptr);
  if (!view) return;
  if (view->centerOnChild == this) view->centerOnChild = nullptr;
  for (UIScrollBar* bar : {view->horizontalScrollBar, view->verticalScrollBar}) {
    if (bar) bar->onDragFinished.Remove(recenter_);
  }
}

void UICenterOnChild::Attach() {
  RemoveForObject();
  view_ = object().GetComponentInParents<UIScrollView>();
  if (!view_) return;
  view_->centerOnChild = this;
  recenter_ = Callback::Of([self = Ref(this)](Arguments) {
    if (self) self->Recenter();
    return Value();
  });
  for (UIScrollBar* bar : {view_->horizontalScrollBar, view_->verticalScrollBar}) {
    if (bar) bar->onDragFinished.Add(recenter_);
  }
}

void UICenterOnChild::OnStart() {
  // A child centred before the start is kept.
  if (centered_) return;
  UITools::SettleLayout(object());
  Recenter();
}

void UICenterOnChild::OnDestroy() {
  _luaCallback = nullptr;
  onCenter = nullptr;
}

}  // namespace skiff
