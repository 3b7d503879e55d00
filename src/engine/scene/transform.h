// A scene object's place: its parent and children, and its position, rotation and scale.
// Setters pass over values that are not finite, so a transform never holds a NaN.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace skiff {

class Transform final : public Component {
 public:
  // Hierarchies are walked recursively, so they go no deeper than this.
  static constexpr int kMaxDepth = 256;

  Transform* parent() const { return parent_; }
  // Copy the list before doing anything that may change it.
  const std::vector<Transform*>& children() const { return children_; }
  // Becomes the last child. Throws when that would make a loop or too deep a hierarchy.
  void SetParent(Transform* parent, bool keep_world_placement = true);
  // True for `ancestor` itself too.
  bool IsUnder(const Transform& ancestor) const;
  // The descendant at a "/"-separated path of names, active or not; itself for an empty path.
  Transform* Find(std::string_view path);

  int sibling_index() const;
  // An index outside the list stands for the last place.
  void SetSiblingIndex(int index);

  Vector3 local_position() const { return position_; }
  Quaternion local_rotation() const { return rotation_; }
  Vector3 local_euler_angles() const { return ToEuler(rotation_); }
  Vector3 local_scale() const { return scale_; }
  void SetLocalPosition(Vector3 position);
  void SetLocalRotation(Quaternion rotation);
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vector3 scale);
  void ResetLocal();

  Vector3 position() const { return Vector3(local_to_world()[3]); }
  Quaternion rotation() const;
  Vector3 euler_angles() const { return ToEuler(rotation()); }
  Vector3 world_scale() const;
  void SetPosition(Vector3 position);
  void SetRotation(Quaternion rotation);
  void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
  void LookAt(Vector3 target, Vector3 up = kUp);

  Vector3 right() const { return rotation() * kRight; }
  Vector3 up() const { return rotation() * kUp; }
  Vector3 forward() const { return rotation() * kForward; }

  const Matrix4& local_to_world() const;
  // An axis scaled to nothing maps to 0.
  Matrix4 world_to_local() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  // Differs from its earlier values whenever `local_to_world` may; cheap to poll.
  uint32_t version() const {
    if (stale_) local_to_world();
    return version_;
  }

 private:
  friend class SceneObject;

  void Invalidate();
  void Detach();
  int Depth() const;
  int Height() const;

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 position_{0};
  Quaternion rotation_{1, 0, 0, 0};
  Vector3 scale_{1};

  mutable Matrix4 world_{1};
  mutable uint32_t version_ = 0;
  mutable bool stale_ = true;  // when set, it is set on every descendant too
};

}  // namespace skiff
