/*
 * Holds a box in its object's space and passes changes of the box, the layer or the enabled state
 * on to the shared list of its kind, which rays search.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collider_list.h"
#include "engine/scene/transform.h"

namespace skiff {

Bounds Collider::bounds() const {
  return Bounds{center_, glm::abs(size_) * 0.5f}.Transformed(transform().local_to_world());
}

void Collider::SetBox(Vector3 center, Vector3 size) {
  // A box with a NaN or infinite part is ignored and the old one stays.
  if (!IsFinite(center) || !IsFinite(size)) return;
  center_ = center;
  size_ = size;
  ColliderList::Of(flat_).Refresh(*this);
}

void Collider::OnEnable() { ColliderList::Of(flat_).Add(*this); }

void Collider::OnDisable() { ColliderList::Of(flat_).Remove(*this); }

void Collider::OnLayerChanged() { ColliderList::Of(flat_).Refresh(*this); }

}  // namespace skiff
