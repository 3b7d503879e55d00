// What widgets and panels have in common: a rectangle in the local space of their object, an alpha
// that carries over to everything below, and edges that can be anchored to another rectangle.
#pragma once

#include <array>
#include <optional>

#include "engine/scene/scene_object.h"

namespace skiff {

class Camera;
class UIPanel;

enum class UIPivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// From (0, 0) for the bottom-left corner to (1, 1) for the top-right one.
Vector2 PivotOffset(UIPivot pivot);

enum class UIEdge { Left, Bottom, Right, Top };
inline constexpr std::array kEdges = {UIEdge::Left, UIEdge::Bottom, UIEdge::Right, UIEdge::Top};

// What an anchor follows: the nearest rect above (failing that, the screen), the screen, or an
// object. An object without a rect counts as a point.
struct UIAnchorTarget {
  enum class Kind { Parent, Screen, Object };

  static UIAnchorTarget Parent() { return {}; }
  static UIAnchorTarget WholeScreen() { return {Kind::Screen}; }
  static UIAnchorTarget Of(SceneObject& object) { return {Kind::Object, &object}; }

  // Where the target of an anchor on `follower` is now, in the space of the follower's parent.
  // None when it is gone.
  std::optional<Rect> Locate(const SceneObject& follower) const;

  bool operator==(const UIAnchorTarget& other) const {
    return kind == other.kind && object.handle() == other.object.handle();
  }

  Kind kind = Kind::Parent;
  Ref<SceneObject> object;
};

// Keeps an edge at `offset` from a line across the target: its left or bottom for an `at` of 0,
// its right or top for 1.
struct UIEdgeAnchor {
  UIAnchorTarget target;
  float at = 0;
  float offset = 0;
};

// By `UIEdge`. With only one edge of an axis anchored, the rect moves and keeps its size.
using UIAnchors = std::array<std::optional<UIEdgeAnchor>, 4>;

class UIRect : public Component {
 public:
  enum class AnchorUpdate { OnEnable, OnUpdate };

  // Anything fainter is neither drawn nor hit.
  static constexpr float kFaintest = 0.001f;

  virtual Rect local_rect() const = 0;
  // Bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> WorldCorners() const;
  // The box around it in the local space of `space`, or in the world.
  Rect RectIn(const Transform* space) const;

  virtual float alpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
  // Its own alpha times that of every active rect above it.
  float final_alpha() const;

  // The nearest active rect, and panel, above this one. A widget lies within a panel that shares
  // its object.
  UIRect* parent_rect() const;
  UIPanel* parent_panel() const;
  // The camera that draws its layer.
  Camera* anchor_camera() const;

  const UIAnchors& anchors() const { return anchors_; }
  const std::optional<UIEdgeAnchor>& anchor(UIEdge edge) const { return anchors_[size_t(edge)]; }
  bool is_anchored() const;
  void SetAnchors(const UIAnchors& anchors);
  // Does nothing to an edge that is not anchored.
  void SetAnchorOffset(UIEdge edge, float offset);
  // Anchors each edge to the same edge of `target`, `margin` inside it.
  void Stretch(UIAnchorTarget target = {}, float margin = 0);
  // Apply the anchors now rather than in the next layout pass: in any case, or only if it would.
  void UpdateAnchors();
  void UpdateDueAnchors();

  AnchorUpdate updateAnchors = AnchorUpdate::OnUpdate;

 protected:
  // Moves and sizes the rect; `rect` is in the space of its object's parent.
  virtual void PlaceInParent(Rect rect) = 0;
  virtual Rect RectInParent() const = 0;
  // After its anchors were applied.
  virtual void OnAnchor() {}

  // An override of one of these calls it.
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;

 private:
  friend class UILayoutPass;

  // Its turn in the layout pass, once every anchor has been applied.
  virtual void Refresh() {}
  virtual bool is_panel() const { return false; }

  void FollowAnchors();
  void ApplyAnchors();
  void FindParents() const;
  static void ForgetParents(const SceneObject& object);

  UIAnchors anchors_;
  int place_ = -1;  // in the layout pass's list
  int64_t anchored_round_ = 0;
  bool anchors_due_ = true;
  bool anchoring_ = false;

  mutable Ref<UIRect> parent_rect_;
  mutable Ref<UIPanel> parent_panel_;
  mutable bool parents_known_ = false;
};

}  // namespace skiff
