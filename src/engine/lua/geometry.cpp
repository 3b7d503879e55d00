/*
 * Carries rays to and from script tables and bounds to them only, handing each field to the
 * converter of its own type.
 */
#include "engine/lua/geometry.h"

namespace skiff {

// Fields are fetched by key, so a script may write them in either order.
Ray Converter<Ray>::From(const Value& value) {
  const Table& table = FromValue<Table>(value);
  return {FromValue<Vector3>(table["origin"]), FromValue<Vector3>(table["direction"])};
}

Value Converter<Ray>::To(const Ray& ray) {
  Table table;
  table.Add("origin", ToValue(ray.origin));
  table.Add("direction", ToValue(ray.direction));
  return ToValue(std::move(table));
}

// The corners and the size go out beside the center, so scripts need not derive them.
Value Converter<Bounds>::To(const Bounds& bounds) {
  Table table;
  table.Add("center", ToValue(bounds.center));
  table.Add("size", ToValue(bounds.size()));
  table.Add("min", ToValue(bounds.min()));
  table.Add("max", ToValue(bounds.max()));
  return ToValue(std::move(table));
}

}  // namespace skiff
