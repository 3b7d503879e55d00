// Vectors, rotations, colours and rectangles. Space is left-handed: x right, y up, z forward.
// Angles are in degrees; Euler angles turn about z, then x, then y.
#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace skiff {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  bool operator==(const Color&) const = default;
  Color operator*(const Color& tint) const {
    return {r * tint.r, g * tint.g, b * tint.b, a * tint.a};
  }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  bool operator==(const Rect&) const = default;
  bool Contains(Vector2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
};

Quaternion FromEuler(Vector3 degrees);
// Each angle from 0 up to 360.
Vector3 ToEuler(Quaternion rotation);
// The rotation that turns z towards `forward`; no rotation when `forward` has no length.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);

// Zero for a vector without length.
Vector3 Normalized(Vector3 vector);
bool IsFinite(Vector3 vector);
// Added in double precision and rounded once, for an offset that a float cannot hold exactly.
inline Vector3 Shifted(Vector3 point, glm::dvec3 by) { return Vector3(glm::dvec3(point) + by); }

// `fraction` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float fraction) {
  return from + (to - from) * glm::clamp(fraction, 0.0f, 1.0f);
}
Color Lerp(const Color& from, const Color& to, float fraction);

// `value` truncated towards zero and held within the range of an int; 0 for a NaN.
int ToInt(double value);

// Uniform between the two bounds, both included. Any thread.
float RandomRange(float low, float high);
// Uniform from 0 up to but excluding `count`, which is at least 1. Any thread.
size_t RandomIndex(size_t count);

}  // namespace skiff
