#include "engine/base/bounds.h"

namespace skiff {

Bounds Bounds::Around(std::span<const Vector3> points) {
  if (points.empty()) return {};
  Vector3 low = points[0];
  Vector3 high = low;
  for (const Vector3& point : points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return {(low + high) * 0.5f, (high - low) * 0.5f};
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
  Vector4 reach = glm::abs(matrix[0]) * extents.x + glm::abs(matrix[1]) * extents.y +
                  glm::abs(matrix[2]) * extents.z;
  return {Vector3(matrix * Vector4(center, 1)), Vector3(reach)};
}

}  // namespace skiff
