/*
 * Anchors are applied on demand: `UpdateDueAnchors` leads to `FollowAnchors`, where `ApplyAnchors`
 * locates the targets, and a target that is a rect first updates its own anchors the same way. The
 * round and depth kept in `UILayoutPass` stop repeated work and overlong chains. The parent rect
 * and panel are cached until a change in the hierarchy calls `ForgetParents` or clears the flag.
 */
#include "toolkit/widgets/ui_rect.h"

#include <algorithm>

#include "toolkit/input/ui_camera.h"
#include "toolkit/layout/ui_layout_pass.h"
#include "toolkit/panels/ui_panel.h"
#include "toolkit/ui_space.h"

namespace skiff {
namespace {

// A longer chain of rects that follow each other takes more than one frame to settle.
constexpr int kLongestAnchorChain = 128;

// The search includes the object of `at` itself and passes over inactive components, so a disabled
// rect lets the one above it show through.
UIRect* ActiveRectFrom(const Transform* at) {
  for (; at; at = at->parent()) {
    for (Component* component : at->object().components()) {
      if (!component->active()) continue;
      if (auto* rect = dynamic_cast<UIRect*>(component)) return rect;
    }
  }
  return nullptr;
}

}  // namespace

Vector2 PivotOffset(UIPivot pivot) {
  // The enum runs in rows of three from the top: `Right` is 5, so x is 2 / 2 = 1 and y is 1 - 1 /
  // 2 = 0.5.
  return {float(int(pivot) % 3) / 2, 1 - float(int(pivot) / 3) / 2};
}

std::optional<Rect> UIAnchorTarget::Locate(const SceneObject& follower) const {
  const Transform* space = follower.transform().parent();
  UIRect* rect = nullptr;
  if (kind == Kind::Object) {
    if (!object) return std::nullopt;
    rect = object->GetComponent<UIRect>();
    // An empty rectangle at the origin becomes a box without size at the object's position.
    if (!rect) return Transformed({}, SpaceToSpace(object->transform(), space));
  } else if (kind == Kind::Parent) {
    rect = ActiveRectFrom(space);
  }
  if (!rect) return ScreenRect(follower, space);

  // The target settles first, so a chain of followers is resolved from its far end within one
  // call.
  rect->UpdateDueAnchors();
  return rect->RectIn(space);
}

std::array<Vector3, 4> UIRect::WorldCorners() const {
  Rect rect = local_rect();
  auto corner = [&](float x, float y) {
    return transform().TransformPoint({PointOf(rect, {x, y}), 0});
  };
  return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Rect UIRect::RectIn(const Transform* space) const {
  if (space == &transform()) return local_rect();
  return Transformed(local_rect(), SpaceToSpace(transform(), space));
}

float UIRect::final_alpha() const {
  float product = alpha();
  for (const UIRect* at = parent_rect(); at; at = at->parent_rect()) product *= at->alpha();
  return product;
}

UIRect* UIRect::parent_rect() const {
  if (!parents_known_) FindParents();
  return parent_rect_;
}

UIPanel* UIRect::parent_panel() const {
  if (!parents_known_) FindParents();
  return parent_panel_;
}

void UIRect::FindParents() const {
  const Transform* above = transform().parent();
  // A panel searches from above itself, or it would find itself. Other rects start at their own
  // object, where a panel may sit.
  const Transform* first = is_panel() ? above : &transform();
  UIPanel* panel = first ? UIPanel::Find(*first) : nullptr;
  parent_panel_ = panel;
  // A panel on the same object is the parent rect; otherwise the search starts one level up, so
  // that a rect never finds itself.
  parent_rect_ = panel && &panel->object() == &object() ? panel : ActiveRectFrom(above);
  // Only an active rect hears of changes above it.
  parents_known_ = active();
}

void UIRect::ForgetParents(const SceneObject& object) {
  for (Component* component : object.components()) {
    if (!component->active()) continue;
    // Only the flag is cleared; the search is repeated when a parent is next asked for.
    if (auto* rect = dynamic_cast<UIRect*>(component)) rect->parents_known_ = false;
  }
  for (const Transform* child : object.transform().children()) ForgetParents(child->object());
}

Camera* UIRect::anchor_camera() const { return UICamera::FindCameraForLayer(object().layer()); }

bool UIRect::is_anchored() const {
  return anchors_[0] || anchors_[1] || anchors_[2] || anchors_[3];
}

void UIRect::SetAnchors(const UIAnchors& anchors) {
  anchors_ = anchors;
  anchors_due_ = true;
}

void UIRect::SetAnchorOffset(UIEdge edge, float offset) {
  if (auto& anchor = anchors_[size_t(edge)]) anchor->offset = offset;
  anchors_due_ = true;
}

void UIRect::Stretch(UIAnchorTarget target, float margin) {
  // The high edges take the negative margin to move inwards: with margin 10, a target from 0 to
  // 100 gives 10 to 90.
  UIEdgeAnchor low{target, 0, margin};
  UIEdgeAnchor high{target, 1, -margin};
  SetAnchors({low, low, high, high});
}

void UIRect::UpdateAnchors() {
  anchors_due_ = true;
  UpdateDueAnchors();
}

void UIRect::UpdateDueAnchors() {
  UILayoutPass& pass = UILayoutPass::Instance();
  // Only an outermost call opens a new round. Calls nested through `Locate` share it, so a rect
  // that several others follow is applied once, unless it becomes due again.
  if (pass.anchor_depth_ == 0) ++pass.anchor_round_;
  FollowAnchors();
}

void UIRect::FollowAnchors() {
  // `anchoring_` breaks circles: when two rects follow each other, the inner call returns and the
  // place as it stands is used.
  if (!is_anchored() || anchoring_) return;
  if (!anchors_due_ && updateAnchors == AnchorUpdate::OnEnable) return;
  UILayoutPass& pass = UILayoutPass::Instance();
  if (!anchors_due_ && anchored_round_ == pass.anchor_round_) return;
  if (pass.anchor_depth_ == kLongestAnchorChain) return;

  anchored_round_ = pass.anchor_round_;
  // The flag is cleared before the work, so a change to the anchors made during `OnAnchor` stays
  // due for the next call.
  anchors_due_ = false;
  anchoring_ = true;
  ++pass.anchor_depth_;
  Guarded([this] {
    ApplyAnchors();
    OnAnchor();
  });
  --pass.anchor_depth_;
  anchoring_ = false;
}

void UIRect::ApplyAnchors() {
  // The edges mostly share one target, which is then located once.
  const UIAnchorTarget* located = nullptr;
  std::optional<Rect> target;
  std::array<std::optional<float>, 4> lines;
  for (size_t edge = 0; edge < lines.size(); ++edge) {
    const std::optional<UIEdgeAnchor>& anchor = anchors_[edge];
    if (!anchor) continue;
    if (!located || *located != anchor->target) target = anchor->target.Locate(object());
    // This is noted even when the target is gone, so the next edge with that target does not look
    // it up again.
    located = &anchor->target;
    // Even edges are left and right and take x; odd ones are bottom and top and take y.
    if (target) lines[edge] = PointOf(*target, Vector2(anchor->at))[int(edge % 2)] + anchor->offset;
  }

  Rect now = RectInParent();
  Vector2 min = MinOf(now);
  Vector2 size = SizeOf(now);
  for (int axis = 0; axis < 2; ++axis) {
    std::optional<float> low = lines[size_t(axis)];
    std::optional<float> high = lines[size_t(axis) + 2];
    // Crossed lines give size 0, not a negative one: low 100 and high 80 leave the rect at 100.
    if (low && high) size[axis] = std::max(*high - *low, 0.0f);
    // With only the high edge anchored the size is kept: a line at 200 and a width of 50 put the
    // left edge at 150.
    if (low || high) min[axis] = low ? *low : *high - size[axis];
  }
  PlaceInParent(RectAt(min, size));
}

void UIRect::OnEnable() {
  anchors_due_ = true;
  // The rects below may have cached a parent farther up, and this one may now be nearer.
  ForgetParents(object());
  UILayoutPass::Instance().Add(*this);
}

void UIRect::OnDisable() {
  // `ForgetParents` passes over inactive components, so this one clears its own flag.
  parents_known_ = false;
  ForgetParents(object());
  UILayoutPass::Instance().Remove(*this);
}

void UIRect::OnParentChanged() {
  // Anchored places are expressed in the parent's space, so a new parent makes them stale along
  // with the cached parents.
  anchors_due_ = true;
  parents_known_ = false;
}

}  // namespace skiff
