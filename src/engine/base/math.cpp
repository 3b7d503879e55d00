#include "engine/base/math.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <random>

namespace skiff {
namespace {

std::mt19937& Generator() {
  thread_local std::mt19937 generator{std::random_device()()};
  return generator;
}

float WholeTurnDegrees(float radians) {
  float degrees = glm::degrees(radians);
  // Rounding must not turn a zero angle into 360.
  return degrees < -1e-4f ? degrees + 360 : std::max(0.0f, degrees);
}

}  // namespace

Quaternion FromEuler(Vector3 degrees) {
  Vector3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

Vector3 ToEuler(Quaternion rotation) {
  glm::mat3 axes = glm::mat3_cast(rotation);
  float level = std::hypot(axes[2].x, axes[2].z);
  float pitch = std::atan2(-axes[2].y, level);
  // Looking straight up or down, yaw and roll turn about the same axis: call it all yaw.
  bool locked = level < 1e-4f;
  float yaw = locked ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
  float roll = locked ? 0 : std::atan2(axes[0].y, axes[1].y);
  return {WholeTurnDegrees(pitch), WholeTurnDegrees(yaw), WholeTurnDegrees(roll)};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  forward = Normalized(forward);
  if (forward == Vector3(0)) return {1, 0, 0, 0};
  Vector3 right = Normalized(glm::cross(Normalized(up), forward));
  if (right == Vector3(0)) right = Normalized(glm::cross(kUp, forward));
  if (right == Vector3(0)) right = kRight;
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Vector3 Normalized(Vector3 vector) {
  float length = glm::length(vector);
  return length > 1e-6f && std::isfinite(length) ? vector / length : Vector3(0);
}

bool IsFinite(Vector3 vector) {
  return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

Color Lerp(const Color& from, const Color& to, float fraction) {
  return {Lerp(from.r, to.r, fraction), Lerp(from.g, to.g, fraction), Lerp(from.b, to.b, fraction),
          Lerp(from.a, to.a, fraction)};
}

int ToInt(double value) {
  using Limits = std::numeric_limits<int>;
  return std::isnan(value) ? 0 : int(glm::clamp<double>(value, Limits::min(), Limits::max()));
}

float RandomRange(float low, float high) {
  return std::lerp(low, high, std::uniform_real_distribution<float>()(Generator()));
}

size_t RandomIndex(size_t count) {
  return std::uniform_int_distribution<size_t>(0, count - 1)(Generator());
}

}  // namespace skiff
