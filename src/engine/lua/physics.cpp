/*
 * Exposes ray casts against 3D and 2D box colliders, along with the collider classes. A script's
 * optional distance and mask are filled in by one shared template, which runs the chosen cast and
 * returns its hits; these become tables through the converter below. The single-hit call is built
 * on the 3D cast that collects all hits.
 */
#include "engine/physics/physics.h"

#include "engine/lua/geometry.h"
#include "engine/reflect/describe.h"

namespace skiff {

// It must be seen before the descriptions that return hits, since they need the conversion.
template <>
struct Converter<RaycastHit> {
  static Value To(const RaycastHit& hit) {
    Table table;
    table.Add("collider", ToValue(hit.collider));
    table.Add("point", ToValue(hit.point));
    table.Add("normal", ToValue(hit.normal));
    table.Add("distance", ToValue(hit.distance));
    return ToValue(std::move(table));
  }
  static std::string Name() {
    return "{collider: Collider, point: Vector3, normal: Vector3, distance: number}";
  }
};

namespace {

using Cast = void (*)(const Ray&, float, int, std::vector<RaycastHit>&);

// The distance is a double so that `math.huge` will do.
template <Cast kCast>
std::vector<RaycastHit> AllHits(Ray ray, std::optional<double> distance, std::optional<int> mask) {
  std::vector<RaycastHit> hits;
  // A missing distance or `math.huge` becomes `kAnyDistance`, and -50 becomes -1. Clamping comes
  // before the narrowing, so a double too large for a float is never converted. The mask is passed
  // on as given: layers 0 and 3 alone are 1 + 8 = 9.
  kCast(ray, float(std::clamp<double>(distance.value_or(kAnyDistance), -1, kAnyDistance)),
        mask.value_or(kAllLayers), hits);
  return hits;
}

// Taking the front relies on `Physics::RaycastAll` giving its hits nearest first; if that order
// changed, this would return the wrong one. No hit gives an empty optional, which scripts see as
// nil.
std::optional<RaycastHit> NearestHit(Ray ray, std::optional<double> distance,
                                     std::optional<int> mask) {
  auto hits = AllHits<Physics::RaycastAll>(ray, distance, mask);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

const auto kCollider =
    Describe<Collider, Component>("Collider", "A shape that rays can hit while it is active.")
        .Property("bounds", &Collider::bounds);

// Both fields are written through setters, as are those of the 2D collider.
const auto kBoxCollider =
    Describe<BoxCollider, Collider>("BoxCollider", "A box in the space of its object.")
        .Stored("center", &BoxCollider::center, &BoxCollider::SetCenter)
        .Stored("size", &BoxCollider::size, &BoxCollider::SetSize);

const auto kBoxCollider2D =
    Describe<BoxCollider2D, Collider>("BoxCollider2D", "A rectangle in its object's x-y plane.")
        .Stored("offset", &BoxCollider2D::offset, &BoxCollider2D::SetOffset)
        .Stored("size", &BoxCollider2D::size, &BoxCollider2D::SetSize);

const auto kPhysics =
    DescribeStatics("Physics",
                    "Ray casts against the box colliders. The distance and the mask, which has a "
                    "bit for each layer, may be left out.")
        .Static("Raycast(ray, maxDistance, layerMask)", &NearestHit)
        .Doc("The nearest hit, or nil.")
        .Static("RaycastAll(ray, maxDistance, layerMask)", &AllHits<Physics::RaycastAll>)
        .Doc("Nearest first.");

// It shares `AllHits` with the 3D casts, so the same defaults and clamping apply.
const auto kPhysics2D =
    DescribeStatics("Physics2D", "Ray casts against the 2D box colliders.")
        .Static("RaycastAll(ray, maxDistance, layerMask)", &AllHits<Physics2D::RaycastAll>);

}  // namespace
}  // namespace skiff
