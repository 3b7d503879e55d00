// Boxes that rays can hit while their component is active.
#pragma once

#include "engine/base/bounds.h"
#include "engine/scene/component.h"

namespace skiff {

// What the two kinds share: a box in the space of its object.
class Collider : public Component {
 public:
  // In the world.
  Bounds bounds() const;

 protected:
  Collider(bool flat, Vector3 size) : flat_(flat), size_(size) {}

  Vector3 box_center() const { return center_; }
  Vector3 box_size() const { return size_; }
  void SetBox(Vector3 center, Vector3 size);

  void OnEnable() override;
  void OnDisable() override;
  void OnLayerChanged() override;

 private:
  friend class ColliderList;

  bool flat_;
  Vector3 center_{0};
  Vector3 size_;
  int place_ = -1;  // in its list
};

// A size of 0 along one axis is fine: UI widgets have no depth.
class BoxCollider final : public Collider {
 public:
  BoxCollider() : Collider(false, Vector3(1)) {}

  Vector3 center() const { return box_center(); }
  Vector3 size() const { return box_size(); }
  void SetCenter(Vector3 center) { SetBox(center, box_size()); }
  void SetSize(Vector3 size) { SetBox(box_center(), size); }
};

// A rectangle in its object's x-y plane. Only `Physics2D` finds it.
class BoxCollider2D final : public Collider {
 public:
  BoxCollider2D() : Collider(true, {1, 1, 0}) {}

  Vector2 offset() const { return Vector2(box_center()); }
  Vector2 size() const { return Vector2(box_size()); }
  void SetOffset(Vector2 offset) { SetBox(Vector3(offset, 0), box_size()); }
  void SetSize(Vector2 size) { SetBox(box_center(), Vector3(size, 0)); }
};

}  // namespace skiff
