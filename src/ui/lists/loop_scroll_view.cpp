/*
 * Splits the place of the view into a local float position and `origin_` in double precision. A
 * move goes to the child views first, then to this one, then to the list's callback, which may
 * call `ShiftOrigin` before it returns. `Place` sets both parts anew, and a release past the top
 * is handed to the spring in `mover_`.
 */
#include "ui/lists/loop_scroll_view.h"

#include "toolkit/scrolling/ui_spring.h"

namespace skiff {

void LoopScrollView::Init(MoveAction action) {
  UpdateGridAction = std::move(action);
  // With other effects there is no `mover_`, which is why its uses test for null.
  if (dragEffect != DragEffect::MomentumAndSpring) return;
  OriginalLocalPos = Vector3(glm::dvec3(transform().local_position()) + glm::dvec3(origin_, 0));
  mover_ = &object().GetOrAddComponent<UISpring>();
  mover_->SetEnabled(false);
}

void LoopScrollView::ResetSpring() {
  currentMomentum = Vector3(0);
  DisableSpring();
  if (!mover_) return;
  mover_->SetEnabled(false);
  mover_->target = transform().local_position();
}

void LoopScrollView::ShiftOrigin(glm::dvec2 by) {
  if (by == glm::dvec2(0)) return;
  // A local y of 100,000 shifted by 67,200 becomes 32,800 with that much more origin, so `place()`
  // is the same. The clip offset moves the opposite way to the view, which keeps the same region
  // showing.
  origin_ += by;
  glm::dvec3 back(-by, 0);
  transform().SetLocalPosition(Shifted(transform().local_position(), back));
  if (UIPanel* clip = panel()) clip->SetClipOffset(Vector2(glm::dvec2(clip->clip_offset()) + by));
  ShiftSpringTarget(back);
  if (mover_ && mover_->target) mover_->target = Shifted(*mover_->target, back);
}

void LoopScrollView::Place(glm::dvec2 origin, Vector3 position) {
  origin_ = origin;
  ResetSpring();
  transform().SetLocalPosition(position);
}

void LoopScrollView::Move(Vector3 relative, Vector3 rest) {
  // Views may follow each other.
  if (moving_children_) return;
  MoveChildren(relative, rest);
  // Worked out before the move and in double precision, to compare with where the view really
  // ends.
  glm::dvec2 to = place() + glm::dvec2(Vector2(relative)) + glm::dvec2(Vector2(rest));
  UIScrollView::Move(relative, rest);
  // Runs a copy, since the callback may set `UpdateGridAction` anew during the call.
  if (auto action = UpdateGridAction) action(relative + rest);
  if (!IsFar(relative + rest)) return;

  // Far from where it was, a float says only roughly where the move ends. Once the list has
  // followed and moved the origin on, a float can say it exactly: the view goes the rest of the
  // way.
  Vector3 short_by(Vector2(to - place()), 0);
  if (short_by == Vector3(0)) return;
  UIScrollView::Move(short_by, Vector3(0));
  if (auto action = UpdateGridAction) action(short_by);
}

void LoopScrollView::MoveChildren(Vector3 relative, Vector3 rest) {
  // Two views that list each other would otherwise call `Move` back and forth without end.
  moving_children_ = true;
  // Goes over a copy of the list, as a child's callback may change `ChildScrolls`.
  for (LoopScrollView* child : std::vector(ChildScrolls)) {
    if (!child) continue;
    // A child with an amount of 70 under a view with 35 moves twice as far. An amount of 0 here
    // cannot be a divisor, so the child then moves equally.
    float ratio = momentumAmount != 0 ? child->momentumAmount / momentumAmount : 1;
    Guarded([&] { child->Move(relative * ratio, rest * ratio); });
  }
  moving_children_ = false;
}

bool LoopScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
  if (mover_ && mover_->enabled()) return false;
  return UIScrollView::RestrictWithinBounds(instant, horizontal, vertical);
}

void LoopScrollView::OnRelease() {
  bool past_top = movement == Movement::Vertical && dragEffect == DragEffect::MomentumAndSpring &&
                  transform().local_position().y + origin_.y < OriginalLocalPos.y;
  if (!past_top || !mover_) return UIScrollView::OnRelease();
  // Left over momentum would pull against the spring.
  currentMomentum = Vector3(0);
  mover_->target = Vector3(glm::dvec3(OriginalLocalPos) - glm::dvec3(origin_, 0));
  mover_->SetEnabled(true);
}

void LoopScrollView::OnDestroy() {
  UpdateGridAction = nullptr;
  mover_ = nullptr;
  ChildScrolls.clear();
  UIScrollView::OnDestroy();
}

}  // namespace skiff
