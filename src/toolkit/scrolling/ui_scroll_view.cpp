/*
 * Scrolls by changing the object's position and taking the same amount off the panel's clip
 * offset. A drag moves the view at once, while momentum and springs advance in OnLateFrame, one of
 * them a frame: a press holds back both, and momentum goes before a spring. All of them end in
 * Move, which signals `moved`. When a drag or coasting ends, Settle leaves the resting place to
 * the centring component or to the bounds restriction. Scroll bars are matched with the view in
 * the layout pass.
 */
#include "toolkit/scrolling/ui_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/base/notify.h"
#include "engine/game_time.h"
#include "toolkit/controls/ui_scroll_bar.h"
#include "toolkit/input/ui_camera.h"
#include "toolkit/layout/ui_layout_pass.h"
#include "toolkit/panels/ui_batcher.h"
#include "toolkit/scrolling/ui_center_on_child.h"
#include "toolkit/scrolling/ui_spring.h"
#include "toolkit/ui_space.h"
#include "toolkit/ui_tools.h"

namespace skiff {
namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 4;
constexpr float kFrictionPastEnd = 30;
constexpr float kSpeedSmoothing = 20;
constexpr float kSpringStrength = 10;

constexpr float kSlowest = 10;  // units a second
// Beyond this, a float keeps less than a hundredth of a unit.
constexpr float kFarMove = 1 << 16;
constexpr float kPullPastEnd = 0.5f;

// The share that is left after `seconds`: at a rate of 4, a quarter of a second leaves about 0.37.
// Two short frames multiply to the same as one long one, so motion doesn't depend on the frame
// rate.
float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

// Puts a view where a move takes it, and tells nobody; back where it was when this goes.
class TrialMove {
 public:
  TrialMove(UIScrollView& view, Vector3 move)
      : transform_(view.transform()), panel_(view.panel()), position_(transform_.local_position()) {
    transform_.SetLocalPosition(position_ + move);
    if (!panel_) return;
    offset_ = panel_->clip_offset();
    // Taken out before the offset changes, since SetClipOffset would call it.
    on_clip_move_ = std::exchange(panel_->onClipMove, nullptr);
    panel_->SetClipOffset(offset_ - Vector2(move));
  }
  TrialMove(const TrialMove&) = delete;
  TrialMove& operator=(const TrialMove&) = delete;
  ~TrialMove() {
    transform_.SetLocalPosition(position_);
    if (!panel_) return;
    // The offset goes back while the callback is still out, so the return is silent too.
    panel_->SetClipOffset(offset_);
    panel_->onClipMove = std::move(on_clip_move_);
  }

 private:
  Transform& transform_;
  UIPanel* panel_;
  Vector3 position_;
  Vector2 offset_{0};
  std::function<void(UIPanel&)> on_clip_move_;
};

}  // namespace

bool UIScrollView::IsFar(Vector3 move) {
  return glm::any(glm::greaterThanEqual(glm::abs(move), Vector3(kFarMove)));
}

Rect UIScrollView::bounds() const {
  // Without widgets the content counts as the view itself, so there is nothing to scroll or
  // restrict.
  return UITools::CalculateRelativeWidgetBounds(transform(), transform()).value_or(view());
}

Rect UIScrollView::view() const {
  const UIPanel* clip = panel();
  if (!clip) return ScreenRect(object(), &transform());
  Rect region = clip->local_rect();
  // Softness is capped at half the region, or the edges would cross: 80 on a region 100 wide
  // becomes 50.
  Vector2 soft = glm::min(glm::max(clip->clipSoftness, 0.0f), SizeOf(region) / 2.0f);
  return RectBetween(MinOf(region) + soft, MaxOf(region) - soft);
}

void UIScrollView::Move(Vector3 relative, Vector3 rest) {
  Vector3 position = transform().local_position() + relative + rest;
  // A move to a place that isn't finite is dropped whole, and `moved` stays silent.
  if (!IsFinite(position)) return;
  transform().SetLocalPosition(position);
  if (UIPanel* clip = panel()) {
    // The two parts are taken off one after the other; summed first, a small rest could be rounded
    // away in a large move.
    clip->SetClipOffset(clip->clip_offset() - Vector2(relative) - Vector2(rest));
  }
  moved();
}

// How far the content has to move to be within its bounds again.
Vector2 UIScrollView::Overshoot() const {
  Rect content = bounds();
  Rect shown = view();
  Vector2 at = PivotOffset(contentPivot);
  Vector2 shift = PointOf(shown, at) - PointOf(content, at);
  // Larger content moves only as far as needed: with a view from 0 to 100 and content from 20 to
  // 220, least is -120 and most is -20, so the shift is -20. For content smaller than the view,
  // least exceeds most, and the shift to the pivot stands.
  for (int axis = 0; axis < 2; ++axis) {
    float least = (MaxOf(shown) - MaxOf(content))[axis];
    float most = (MinOf(shown) - MinOf(content))[axis];
    if (least <= most) shift[axis] = std::clamp(0.0f, least, most);
  }
  shift *= axes();
  // A tiny shift becomes exactly zero, because callers compare with zero to see whether anything
  // is left to correct.
  return NearlySame(shift, Vector2(0)) ? Vector2(0) : shift;
}

bool UIScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
  Vector3 shift(Overshoot() * Vector2(horizontal, vertical), 0);
  if (shift == Vector3(0)) return false;
  Vector3 rest = RestAfter(shift, [&] { return RestOf(shift); });
  if (!instant && has_spring()) {
    SpringTo(transform().local_position() + shift + rest, kSpringStrength);
    return true;
  }
  // Only the axes that were corrected lose their momentum; the other coasts on.
  currentMomentum *= Vector3(shift.x == 0, shift.y == 0, 0);
  Move(shift, rest);
  return true;
}

// The content's edges that the restriction brings to the view's, measured again.
Vector3 UIScrollView::RestOf(Vector3 restriction) const {
  Vector3 moved(restriction.x != 0, restriction.y != 0, 0);
  // A positive shift lines up the upper edges, at 1, and a negative one the lower edges, at 0.
  // Axes without a shift stay out of it.
  return MoveToAmount({restriction.x > 0, restriction.y > 0}) * moved;
}

Vector2 UIScrollView::drag_amount() const {
  Rect content = bounds();
  Rect shown = view();
  // Local y points up while the amount grows downwards, so y is measured from the top edges.
  // Across, content 300 wide starting at -50 behind a view from 0 to 100 has passed 50 of 200,
  // which gives 0.25.
  Vector2 passed(shown.x - content.x, MaxOf(content).y - MaxOf(shown).y);
  Vector2 travel = SizeOf(content) - SizeOf(shown);
  return {travel.x > 0 ? std::clamp(passed.x / travel.x, 0.0f, 1.0f) : 0,
          travel.y > 0 ? std::clamp(passed.y / travel.y, 0.0f, 1.0f) : 0};
}

void UIScrollView::SetDragAmount(float x, float y) {
  StopGliding();
  Vector2 at = glm::clamp(Vector2(x, 1 - y), 0.0f, 1.0f);
  Vector3 move = MoveToAmount(at);
  Move(move, RestAfter(move, [&] { return MoveToAmount(at); }));
}

Vector3 UIScrollView::MoveToAmount(Vector2 at) const {
  Rect content = bounds();
  Rect shown = view();
  for (int axis = 0; axis < 2; ++axis) {
    // Content that fits ignores the amount asked for and sits at its pivot.
    if (SizeOf(content)[axis] <= SizeOf(shown)[axis]) at[axis] = PivotOffset(contentPivot)[axis];
  }
  return {(PointOf(shown, at) - PointOf(content, at)) * axes(), 0};
}

// Far from the content, floats are coarse, and so is a move measured there. Measured again from
// where the move ends, before it is made and anything follows it, the rest of the way is exact.
Vector3 UIScrollView::RestAfter(Vector3 move, const std::function<Vector3()>& measure) {
  if (!IsFar(move)) return Vector3(0);
  TrialMove trial(*this, move);
  return measure();
}

void UIScrollView::ResetPosition() {
  // Bounds are measured next, so the layout must be settled first.
  UITools::SettleLayout(object());
  Vector2 at = PivotOffset(contentPivot);
  SetDragAmount(at.x, 1 - at.y);
}

void UIScrollView::SpringTo(Vector3 target, float strength, std::function<void()> on_finished) {
  // Momentum has to go, since OnLateFrame would coast first and Coast drops the spring.
  currentMomentum = Vector3(0);
  spring_ = Spring{target, strength, std::move(on_finished)};
}

void UIScrollView::StopGliding() {
  currentMomentum = Vector3(0);
  spring_.reset();
  for (UISpring* mover : object().GetComponents<UISpring>()) mover->SetEnabled(false);
}

void UIScrollView::Press(bool pressed) {
  if (pressed) {
    // Presses are counted, so that a second finger doesn't wipe the speed of a drag under way.
    if (presses_++ == 0) dragged_ = drag_speed_ = Vector2(0);
    return StopGliding();
  }
  // A release without a press is ignored, as after OnDisable has reset the count; otherwise only
  // the last one lets go.
  if (presses_ == 0 || --presses_ > 0) return;

  bool dragged = std::exchange(dragging_, false);
  if (dragged && dragEffect != DragEffect::None)
    currentMomentum = {drag_speed_ * momentumAmount, 0};
  OnRelease();
  if (dragged) Notify(onDragFinished);
}

void UIScrollView::OnRelease() { Settle(); }

void UIScrollView::Settle() {
  if (centerOnChild && centerOnChild->active()) {
    // A mere tap on a view at rest centres nothing anew.
    if (in_motion_) centerOnChild->CenterNearest(Vector2(currentMomentum) / kFriction);
  } else if (restrictWithinPanel) {
    RestrictWithinBounds(false);
  }
}

void UIScrollView::Drag(Vector2 screen_delta) {
  if (presses_ == 0) return;
  Vector2 pointer = UICamera::last_event_position();
  // Both points go through the view's present transform, so their difference is this event's
  // travel in local units, even though the view moves under the pointer.
  auto now = UICamera::ScreenToLocalPoint(pointer, transform());
  auto before = UICamera::ScreenToLocalPoint(pointer - screen_delta, transform());
  if (!now || !before) return;

  if (!dragging_) {
    Vector2 travel = (SizeOf(bounds()) - SizeOf(view())) * axes();
    if (disableDragIfFits && travel.x <= 0 && travel.y <= 0) return;
    dragging_ = in_motion_ = true;
    Notify(onDragStarted);
  }

  Vector2 shift = (*now - *before) * axes();
  if (restrictWithinPanel && has_spring() && Overshoot() != Vector2(0)) shift *= kPullPastEnd;
  dragged_ += shift;
  MoveRelative({shift, 0});
  if (restrictWithinPanel && !has_spring()) RestrictWithinBounds(true);
}

void UIScrollView::Scroll(float notches) {
  if (presses_ > 0) return;
  // Coasting from this speed covers just the step.
  Vector3 direction = can_move_vertically() ? -kUp : kRight;
  // Read before StopGliding clears it, so quick notches add up: with the default step, two give
  // 640 units a second and scroll about 160.
  Vector3 momentum = currentMomentum + direction * (notches * scrollWheelStep * kFriction);
  StopGliding();
  currentMomentum = momentum;
}

void UIScrollView::OnLateFrame() {
  float seconds = std::min(Time::UnscaledDelta(), Time::kLongestFrame);
  if (seconds <= 0) return;
  if (presses_ > 0) {
    // A frame without drag events counts as zero speed, so a finger that rests before letting go
    // throws the view less and less.
    Vector2 speed = std::exchange(dragged_, Vector2(0)) / seconds;
    drag_speed_ = glm::mix(speed, drag_speed_, Decay(kSpeedSmoothing, seconds));
  } else if (currentMomentum != Vector3(0)) {
    Coast(seconds);
  } else if (spring_) {
    RunSpring();
  } else if (in_motion_) {
    // A UISpring on the same object may still be moving it, so the stop is reported only after
    // that has ended too.
    const UISpring* mover = object().GetComponent<UISpring>();
    in_motion_ = mover && mover->active();
    if (!in_motion_) Notify(onStoppedMoving);
  }
}

void UIScrollView::Coast(float seconds) {
  in_motion_ = true;
  spring_.reset();
  currentMomentum *= Vector3(axes(), 0);
  // Past an end, the way back points against the motion, which makes the product negative; the
  // stronger friction then applies.
  bool past_end = restrictWithinPanel && glm::dot(Overshoot(), Vector2(currentMomentum)) < 0;
  float friction = past_end ? kFrictionPastEnd : kFriction;
  Vector3 lost = currentMomentum * (1 - Decay(friction, seconds));
  currentMomentum -= lost;
  // The exact distance for this decay: slowing from 400 to 300 at a friction of 4 covers 25,
  // however long the frame.
  MoveRelative(lost / friction);
  if (restrictWithinPanel && !has_spring()) RestrictWithinBounds(true);
  Notify(onMomentumMove);

  if (IsFinite(currentMomentum) && glm::length(currentMomentum) >= kSlowest) return;
  currentMomentum = Vector3(0);
  Settle();
}

void UIScrollView::RunSpring() {
  in_motion_ = true;
  Vector3 remaining = spring_->target - transform().local_position();
  Vector3 step = SpringStep(transform().local_position(), remaining, spring_->strength);
  std::function<void()> on_finished;
  // The last step covers all that remains. The spring is taken out before the move and the
  // callback, so either may start a new one without losing it.
  if (step == remaining) on_finished = std::exchange(spring_, std::nullopt)->on_finished;
  MoveRelative(step);
  Notify(on_finished);
}

// A bar whose value is not the one that it was given has been moved, and then the view follows it.
void UIScrollView::SyncScrollBars() {
  const Ref<UIScrollBar> bars[] = {horizontalScrollBar, verticalScrollBar};
  if ((!bars[0] && !bars[1]) || !panel()) return;
  for (int axis = 0; axis < 2 && bars_source_; ++axis) {
    if (!bars[axis] || bars[axis]->value() == bar_values_[axis]) continue;
    Vector2 amount = drag_amount();
    // The moved bar decides its own axis, and the other keeps the view's present amount.
    amount[axis] = bar_values_[axis] = bars[axis]->value();
    return SetDragAmount(amount.x, amount.y);
  }

  std::pair source(panel()->batcher().version(), view());
  // Nothing is measured again until a widget or the view changes; scrolling counts, as it shifts
  // the view in local space.
  if (std::exchange(bars_source_, source) == source) return;
  Vector2 amount = drag_amount();
  Vector2 share = SizeOf(view()) / glm::max(SizeOf(bounds()), 1.0f);
  for (int axis = 0; axis < 2; ++axis) {
    if (!bars[axis]) continue;
    UIScrollBar& bar = *bars[axis];
    bar.SetBarSize(share[axis]);
    // Rounding errors are no change to report.
    if (std::abs(bar.value() - amount[axis]) > 1e-5f) bar.SetValue(amount[axis]);
    bar.ForceUpdate();
    // Read back from the bar, so that a value it adjusted isn't taken for a move by the user in
    // the next pass.
    bar_values_[axis] = bar.value();
  }
}

void UIScrollView::OnEnable() {
  arranging_ = UILayoutPass::Instance().arrange.Subscribe([this] { SyncScrollBars(); });
}

void UIScrollView::OnDisable() {
  // The subscription's callback holds a bare `this`, so it mustn't outlast the enabled state.
  arranging_ = {};
  presses_ = 0;
  dragging_ = in_motion_ = false;
  currentMomentum = Vector3(0);
}

void UIScrollView::OnDestroy() {
  onDragStarted = onDragFinished = onMomentumMove = onStoppedMoving = nullptr;
  spring_.reset();
}

}  // namespace skiff
