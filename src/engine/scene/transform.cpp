/*
 * Keeps the tree of transforms and converts between local and world placement. Position, rotation
 * and scale are stored relative to the parent, while the world matrix is a cache. A change marks
 * the whole branch stale, and the next read rebuilds it from the nearest ancestor that is current.
 * World setters convert into the parent's space and then use the local ones, which do the
 * checking. SetParent changes the links first and tells Lifecycle last.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "engine/base/slot.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_graph.h"

namespace skiff {
namespace {

// An axis at or near zero gives 0 instead of infinity: (2, 0, 4) becomes (0.5, 0, 0.25).
Vector3 Reciprocal(Vector3 scale) {
  for (int axis = 0; axis < 3; ++axis) {
    scale[axis] = std::abs(scale[axis]) > 1e-20f ? 1 / scale[axis] : 0;
  }
  return scale;
}

}  // namespace

void Transform::SetParent(Transform* parent, bool keep_world_placement) {
  if (parent == parent_ || object().dying()) return;
  if (parent) {
    // All checks come before the first change, so a throw leaves the hierarchy as it was.
    if (parent->object().dying()) ThrowMissingObject();
    if (parent->IsUnder(*this)) throw std::invalid_argument("An object cannot go under itself");
    // A parent at depth 200 can take a branch 56 levels high, but not 57.
    if (parent->Depth() + Height() > kMaxDepth)
      throw std::length_error("The hierarchy is too deep");
  }

  // Read while the old parent is still linked; after Detach these would give other values.
  Vector3 old_position = position();
  Quaternion old_rotation = rotation();
  Vector3 old_scale = world_scale();
  // The scene is looked up through the old root, so a child taken out of scene 3 becomes a top of
  // scene 3. Under a parent it leaves the map of roots.
  Slot<SceneGraph>().Place(object(), parent ? SceneGraph::kNoScene : SceneGraph::SceneOf(object()));
  // Also marks the branch stale, which is needed when none of the setters below runs or changes
  // anything.
  Detach();
  parent_ = parent;
  if (parent) parent->children_.push_back(this);

  if (keep_world_placement) {
    SetPosition(old_position);
    SetRotation(old_rotation);
    // A world scale of 6 under a parent of scale 2 becomes 3.
    SetLocalScale(parent ? old_scale * Reciprocal(parent->world_scale()) : old_scale);
  }

  // Taken before Refresh, so an object that this move activates is not told of a changed parent.
  bool was_active = object().active();
  Lifecycle::Refresh({&object()});
  if (was_active) Lifecycle::ParentChanged(object());
}

bool Transform::IsUnder(const Transform& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

// Siblings may share a name, so each match is searched for the rest of the path before giving up.
Transform* Transform::Find(std::string_view path) {
  if (path.empty()) return this;
  size_t slash = path.find('/');
  std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
  for (Transform* child : children_) {
    if (child->name() != path.substr(0, slash)) continue;
    if (Transform* found = child->Find(rest)) return found;
  }
  return nullptr;
}

int Transform::sibling_index() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return int(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // The index counts without this transform. In A, B, C, moving B to 5 is cut to 2 and gives A, C,
  // B. A negative index turns into a huge size and also lands last.
  siblings.insert(siblings.begin() + std::min(size_t(index), siblings.size()), this);
}

void Transform::SetLocalPosition(Vector3 position) {
  if (position == position_ || !IsFinite(position)) return;
  position_ = position;
  Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
  float length = std::sqrt(glm::dot(rotation, rotation));
  if (rotation == rotation_ || !std::isfinite(length) || length < 1e-6f) return;
  // Kept at unit length, since the conjugate serves as the inverse elsewhere.
  rotation_ = rotation / length;
  Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
  if (scale == scale_ || !IsFinite(scale)) return;
  scale_ = scale;
  Invalidate();
}

void Transform::ResetLocal() {
  SetLocalPosition(Vector3(0));
  SetLocalRotation({1, 0, 0, 0});
  SetLocalScale(Vector3(1));
}

Quaternion Transform::rotation() const {
  return parent_ ? parent_->rotation() * rotation_ : rotation_;
}

// Multiplies axis by axis and leaves out the rotations in between, so it can differ from the
// matrix under an unevenly scaled parent.
Vector3 Transform::world_scale() const {
  return parent_ ? parent_->world_scale() * scale_ : scale_;
}

void Transform::SetPosition(Vector3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
  SetLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void Transform::LookAt(Vector3 target, Vector3 up) {
  Vector3 direction = Normalized(target - position());
  if (direction != Vector3(0)) SetRotation(LookRotation(direction, up));
}

const Matrix4& Transform::local_to_world() const {
  if (stale_) {
    Matrix4 local = glm::mat4_cast(rotation_);
    // Scaling the columns applies scale before rotation; the position then goes into the last
    // column.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
    local[3] = Vector4(position_, 1);
    world_ = parent_ ? parent_->local_to_world() * local : local;
    // Cleared after the parent has been rebuilt, so a current transform has no stale ancestor.
    stale_ = false;
    ++version_;
  }
  return world_;
}

Matrix4 Transform::world_to_local() const {
  Matrix4 undo = glm::mat4_cast(glm::conjugate(rotation_));
  Vector4 unscale(Reciprocal(scale_), 1);
  // Multiplying each column by the vector scales the rows, so the scale is undone after the
  // rotation.
  for (int axis = 0; axis < 3; ++axis) undo[axis] *= unscale;
  undo[3] = undo * Vector4(-position_, 1);
  return parent_ ? undo * parent_->world_to_local() : undo;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  return Vector3(local_to_world() * Vector4(local, 1));
}

// Undoes the ancestors from the top down, then position, rotation and scale. At position 1 with
// scale 2 and no rotation, world 5 becomes (5 - 1) * 0.5 = 2 on that axis.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 in_parent = parent_ ? parent_->InverseTransformPoint(world) : world;
  return glm::conjugate(rotation_) * (in_parent - position_) * Reciprocal(scale_);
}

void Transform::Invalidate() {
  // If this one was stale already, so is everything below it, and the walk can stop.
  if (std::exchange(stale_, true)) return;
  for (Transform* child : children_) child->Invalidate();
}

void Transform::Detach() {
  if (parent_) {
    // From the back, where a parent that is being destroyed takes them.
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    // A reverse iterator's base is one past its element, hence the step back. The search must
    // succeed: a transform with a parent is in that parent's list.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
  }
  Invalidate();
}

// Both count from 1, so a parent's depth plus a branch's height is the number of levels after
// joining them.
int Transform::Depth() const { return parent_ ? parent_->Depth() + 1 : 1; }

int Transform::Height() const {
  int height = 0;
  for (Transform* child : children_) height = std::max(height, child->Height());
  return height + 1;
}

}  // namespace skiff
