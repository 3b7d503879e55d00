/*
 * Finds the boxes that a ray hits, in two stages. The layer mask and a cached sphere drop entries
 * cheaply, then an exact test in the box's own space gives distance and normal. `Add`, `Remove`
 * and `Refresh` keep the cache in step with box and layer, while a moved transform is noticed
 * during the cast by its version.
 */
#include "engine/physics/collider_list.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <utility>

#include "engine/base/slot.h"
#include "engine/scene/scene_object.h"

namespace skiff {
namespace {

// Keeps rounding from losing a ray through a corner.
constexpr float kSphereMargin = 1.05f;

struct Lists {
  ColliderList solid;
  ColliderList flat;
};

}  // namespace

ColliderList& ColliderList::Of(bool flat) {
  return flat ? Slot<Lists>().flat : Slot<Lists>().solid;
}

void ColliderList::Add(Collider& collider) {
  collider.place_ = int(entries_.size());
  entries_.push_back(EntryFor(collider));
}

// The last entry fills the gap, so nothing shifts, but the order changes. The -1 must be written
// last: when the collider is itself the last entry, the swap has just given it its old place
// again.
void ColliderList::Remove(Collider& collider) {
  if (collider.place_ < 0) return;
  entries_[collider.place_] = entries_.back();
  entries_.back().collider->place_ = collider.place_;
  entries_.pop_back();
  collider.place_ = -1;
}

void ColliderList::Refresh(Collider& collider) {
  if (collider.place_ >= 0) entries_[collider.place_] = EntryFor(collider);
}

void ColliderList::Raycast(Ray ray, float max_distance, int layer_mask,
                           std::vector<RaycastHit>& hits) {
  hits.clear();
  ray.direction = Normalized(ray.direction);
  for (Entry& entry : entries_) {
    if (!(entry.layer_bit & uint32_t(layer_mask))) continue;
    if (entry.transform_version != entry.transform->version()) entry = EntryFor(*entry.collider);
    // As the direction has length 1, the length of this product is the distance from the sphere's
    // center to the ray's line.
    Vector3 aside = glm::cross(entry.center - ray.origin, ray.direction);
    if (glm::dot(aside, aside) > entry.radius_squared) continue;
    auto hit = Intersect(*entry.collider, ray);
    if (hit && hit->distance <= max_distance) hits.push_back(*hit);
  }
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return std::pair(a.distance, a.collider->instance_id()) <
           std::pair(b.distance, b.collider->instance_id());
  });
}

ColliderList::Entry ColliderList::EntryFor(Collider& collider) {
  Bounds bounds = collider.bounds();
  return {&collider,
          &collider.transform(),
          1u << collider.object().layer(),
          collider.transform().version(),
          bounds.center,
          glm::dot(bounds.extents, bounds.extents) * kSphereMargin};
}

std::optional<RaycastHit> ColliderList::Intersect(Collider& collider, const Ray& ray) {
  const Matrix4& to_world = collider.transform().local_to_world();
  glm::mat3 axes(to_world);
  Vector3 half = glm::abs(collider.size_) * 0.5f;
  // A box that is scaled to nothing along one axis is still there as a rectangle.
  for (int i = 0; i < 3; ++i) {
    if (axes[i] != Vector3(0)) continue;
    axes[i] = Normalized(glm::cross(axes[(i + 1) % 3], axes[(i + 2) % 3]));
    half[i] = 0;
  }
  if (glm::determinant(axes) == 0) return std::nullopt;
  glm::mat3 to_box = glm::inverse(axes);
  Vector3 origin = to_box * (ray.origin - Vector3(to_world * Vector4(collider.center_, 1)));
  // Not normalized again, so that distances along the ray stay in world units under any scale.
  Vector3 direction = to_box * ray.direction;
  if (!IsFinite(origin) || !IsFinite(direction)) return std::nullopt;

  float enter = -kAnyDistance;
  float leave = kAnyDistance;
  Vector3 normal(0);
  // Narrows the stretch of the ray that lies between each pair of faces. For a half size of 0.5,
  // an origin at z = -5 and a direction of +z, `near` is 4.5, `leave` is 5.5 and the normal points
  // to -z.
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these faces never crosses them, and dividing by 0 could give NaN.
    if (direction[i] == 0) {
      if (std::abs(origin[i]) > half[i]) return std::nullopt;
      continue;
    }
    float facing = direction[i] > 0 ? -1 : 1;
    float near = (facing * half[i] - origin[i]) / direction[i];
    leave = std::min(leave, (-facing * half[i] - origin[i]) / direction[i]);
    if (near > enter) {
      enter = near;
      normal = Vector3(0);
      normal[i] = facing;
    }
  }
  if (enter < 0 || enter > leave) return std::nullopt;
  // Multiplying from the left applies the transposed inverse, which keeps the normal upright on
  // its face under uneven scale.
  return RaycastHit{&collider, ray.At(enter), Normalized(normal * to_box), enter};
}

}  // namespace skiff
