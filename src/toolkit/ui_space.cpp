/*
 * Rectangles are carried between local spaces by running their corners through a matrix from
 * `SpaceToSpace` or through a camera, then boxing the results, since a turned rectangle no longer
 * has upright sides. No state is kept here. Only `MoveTo` changes an object.
 */
#include "toolkit/ui_space.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/host/host.h"
#include "engine/render/camera.h"
#include "toolkit/input/ui_camera.h"
#include "toolkit/layout/ui_root.h"

namespace skiff {
namespace {

Matrix4 LocalToParent(const Transform& transform) {
  Matrix4 matrix = glm::mat4_cast(transform.local_rotation());
  // Scaling the columns of the rotation makes a point be scaled first, then turned, then moved by
  // the fourth column.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= transform.local_scale()[axis];
  matrix[3] = Vector4(transform.local_position(), 1);
  return matrix;
}

template <class Place>
Rect BoxAround(Rect rect, Place place) {
  Vector2 min = place(MinOf(rect));
  Vector2 max = min;
  for (Vector2 corner : {Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
    Vector2 point = place(PointOf(rect, corner));
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return RectBetween(min, max);
}

}  // namespace

Rect Union(Rect a, Rect b) {
  return RectBetween(glm::min(MinOf(a), MinOf(b)), glm::max(MaxOf(a), MaxOf(b)));
}

Rect Intersection(Rect a, Rect b) {
  Vector2 min = glm::max(MinOf(a), MinOf(b));
  // Raising the far corner to `min` prevents a negative size: for 0 to 2 and 5 to 7 the result
  // starts at 5 with width 0.
  return RectBetween(min, glm::max(min, glm::min(MaxOf(a), MaxOf(b))));
}

Matrix4 SpaceToSpace(const Transform& from, const Transform* to) {
  if (!to) return from.local_to_world();
  if (&from == to) return Matrix4(1);
  if (!from.IsUnder(*to)) return to->world_to_local() * from.local_to_world();

  Matrix4 matrix = LocalToParent(from);
  for (const Transform* at = from.parent(); at != to; at = at->parent()) {
    // The parent goes on the left because a point passes through the child's placement first.
    matrix = LocalToParent(*at) * matrix;
  }
  return matrix;
}

Rect Transformed(Rect rect, const Matrix4& matrix) {
  return BoxAround(rect, [&](Vector2 point) { return Vector2(matrix * Vector4(point, 0, 1)); });
}

bool NearlySame(Vector2 a, Vector2 b) {
  Vector2 gap = glm::abs(a - b);
  return gap.x < 0.01f && gap.y < 0.01f;
}

void MoveTo(Transform& transform, Vector2 local_position) {
  Vector3 now = transform.local_position();
  // The depth is kept, and a move from 10 to 10.004 is dropped.
  if (!NearlySame(Vector2(now), local_position))
    transform.SetLocalPosition({local_position, now.z});
}

Rect ScreenRect(const SceneObject& object, const Transform* space) {
  Camera* camera = UICamera::FindCameraForLayer(object.layer());
  if (!camera) {
    const Screen& screen = Host::Current().screen;
    Vector2 size = Vector2(screen.width, screen.height) * UIRoot::GetPixelSizeAdjustment(object);
    return RectAt(size * -0.5f, size);
  }

  Matrix4 to_space = space ? space->world_to_local() : Matrix4(1);
  // The view is measured at the object's own distance, as a perspective camera sees a wider area
  // farther away.
  float distance = camera->WorldToViewportPoint(object.transform().position()).z;
  return BoxAround({0, 0, 1, 1}, [&](Vector2 corner) {
    return Vector2(to_space * Vector4(camera->ViewportToWorldPoint({corner, distance}), 1));
  });
}

}  // namespace skiff
