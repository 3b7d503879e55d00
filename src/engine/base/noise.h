// Smooth randomness.
#pragma once

namespace skiff {

// From 0 to 1, the same for the same point, with hills and valleys about one unit apart.
float PerlinNoise(float x, float y);

}  // namespace skiff
