// Rays and bounds reach the scripts as plain tables.
#pragma once

#include "engine/base/bounds.h"
#include "engine/reflect/convert.h"

namespace skiff {

template <>
struct Converter<Ray> {
  static Ray From(const Value& value);
  static Value To(const Ray& ray);
  static std::string Name() { return "{origin: Vector3, direction: Vector3}"; }
};

template <>
struct Converter<Bounds> {
  static Value To(const Bounds& bounds);
  static std::string Name() {
    return "{center: Vector3, size: Vector3, min: Vector3, max: Vector3}";
  }
};

}  // namespace skiff
