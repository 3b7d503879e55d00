#include "engine/base/noise.h"

#include <cmath>
#include <glm/gtc/noise.hpp>

namespace skiff {

float PerlinNoise(float x, float y) {
  float height = glm::perlin(glm::vec2(x, y));
  return std::isfinite(height) ? glm::clamp(height / 2 + 0.5f, 0.0f, 1.0f) : 0.5f;
}

}  // namespace skiff
