/*
 * Hands ray casts to one of the two collider lists: `Physics` searches the solid boxes and
 * `Physics2D` the flat ones. The lists do the filtering and sorting.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider_list.h"

namespace skiff {

void Physics::RaycastAll(const Ray& ray, float max_distance, int layer_mask,
                         std::vector<RaycastHit>& hits) {
  ColliderList::Of(false).Raycast(ray, max_distance, layer_mask, hits);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float max_distance, int layer_mask) {
  std::vector<RaycastHit> hits;
  RaycastAll(ray, max_distance, layer_mask, hits);
  return hits;
}

// Collects and sorts all the hits before taking the first, so it costs as much as `RaycastAll` and
// allocates when something is hit.
std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float max_distance, int layer_mask) {
  std::vector<RaycastHit> hits = RaycastAll(ray, max_distance, layer_mask);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

void Physics2D::RaycastAll(const Ray& ray, float max_distance, int layer_mask,
                           std::vector<RaycastHit>& hits) {
  ColliderList::Of(true).Raycast(ray, max_distance, layer_mask, hits);
}

}  // namespace skiff
