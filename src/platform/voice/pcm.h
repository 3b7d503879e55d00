// Between samples in -1..1 and their 16-bit form.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/base/math.h"

namespace skiff {

inline int16_t ToPcm16(float sample) {
  return int16_t(ToInt(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX));
}

inline float FromPcm16(int16_t sample) { return float(sample) / INT16_MAX; }

}  // namespace skiff
