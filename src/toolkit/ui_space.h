// Rectangles as they appear from another object's local space.
#pragma once

#include "engine/scene/scene_object.h"

namespace skiff {

inline Vector2 MinOf(Rect rect) { return {rect.x, rect.y}; }
inline Vector2 SizeOf(Rect rect) { return {rect.width, rect.height}; }
inline Vector2 MaxOf(Rect rect) { return MinOf(rect) + SizeOf(rect); }
// The point at these fractions of its width and height.
inline Vector2 PointOf(Rect rect, Vector2 at) { return MinOf(rect) + SizeOf(rect) * at; }
inline Rect RectAt(Vector2 min, Vector2 size) { return {min.x, min.y, size.x, size.y}; }
inline Rect RectBetween(Vector2 min, Vector2 max) { return RectAt(min, max - min); }

Rect Union(Rect a, Rect b);
// Without area when they do not meet.
Rect Intersection(Rect a, Rect b);

// From the local space of `from` to that of `to`, or to the world. When `to` is an ancestor the
// result is made of local placements alone, so it stays exactly the same however `to` moves.
Matrix4 SpaceToSpace(const Transform& from, const Transform* to);
// The box around the transformed rectangle.
Rect Transformed(Rect rect, const Matrix4& matrix);

// Whether two places differ by no more than the rounding errors of layout.
bool NearlySame(Vector2 a, Vector2 b);
// Sets the local x and y, unless it is nearly there: an object that stays put costs no redrawing.
void MoveTo(Transform& transform, Vector2 local_position);

// The view of the camera that draws `object`, in the local space of `space` or in the world.
Rect ScreenRect(const SceneObject& object, const Transform* space);

}  // namespace skiff
