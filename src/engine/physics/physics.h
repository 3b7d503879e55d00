// Ray casts against the active colliders. A mask has a bit for each layer.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace skiff {

struct RaycastHit {
  Ref<Collider> collider;
  Vector3 point{0};
  Vector3 normal{0};
  float distance = 0;
};

inline constexpr int kAllLayers = -1;
inline constexpr float kAnyDistance = std::numeric_limits<float>::max();

// The `BoxCollider`s. A ray does not hit a box that it starts inside.
namespace Physics {

// Replaces the content of `hits`: nearest first, and older colliders first among equals. A list
// that is kept between calls saves allocating.
void RaycastAll(const Ray& ray, float max_distance, int layer_mask, std::vector<RaycastHit>& hits);
std::vector<RaycastHit> RaycastAll(const Ray& ray, float max_distance = kAnyDistance,
                                   int layer_mask = kAllLayers);
std::optional<RaycastHit> Raycast(const Ray& ray, float max_distance = kAnyDistance,
                                  int layer_mask = kAllLayers);

}  // namespace Physics

// The same for the `BoxCollider2D`s.
namespace Physics2D {

void RaycastAll(const Ray& ray, float max_distance, int layer_mask, std::vector<RaycastHit>& hits);

}  // namespace Physics2D

}  // namespace skiff
