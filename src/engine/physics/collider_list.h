// The active colliders of one kind. Each has a sphere around it in one flat list, so that a ray
// passes most of them at the cost of a few multiplications.
#pragma once

#include <vector>

#include "engine/physics/physics.h"

namespace skiff {

class ColliderList {
 public:
  static ColliderList& Of(bool flat);

  void Add(Collider& collider);
  void Remove(Collider& collider);
  // Its box or its layer has changed.
  void Refresh(Collider& collider);

  void Raycast(Ray ray, float max_distance, int layer_mask, std::vector<RaycastHit>& hits);

 private:
  struct Entry {
    Collider* collider;
    const Transform* transform;
    uint32_t layer_bit;
    uint32_t transform_version;
    Vector3 center;
    float radius_squared;
  };

  static Entry EntryFor(Collider& collider);
  static std::optional<RaycastHit> Intersect(Collider& collider, const Ray& ray);

  std::vector<Entry> entries_;
};

}  // namespace skiff
