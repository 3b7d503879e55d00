// Rays, and boxes whose sides follow the axes.
#pragma once

#include <span>

#include "engine/base/math.h"

namespace skiff {

struct Ray {
  Vector3 origin{0};
  Vector3 direction = kForward;

  Vector3 At(float distance) const { return origin + direction * distance; }
};

struct Bounds {
  Vector3 center{0};
  Vector3 extents{0};  // half the size

  static Bounds Around(std::span<const Vector3> points);

  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  Vector3 size() const { return extents * 2.0f; }

  // The smallest box that holds this one once it is transformed.
  Bounds Transformed(const Matrix4& matrix) const;
};

}  // namespace skiff
