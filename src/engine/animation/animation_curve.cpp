/*
 * Holds keys in strictly rising time and evaluates the cubic piece between the two around a given
 * time. The constructor checks the order because the search relies on it.
 */
#include "engine/animation/animation_curve.h"

#include <algorithm>
#include <stdexcept>

namespace skiff {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
  // Equal times count as out of order too, since they would make Evaluate divide by a span of 0.
  auto out_of_order = [](const Key& key, const Key& next) { return next.time <= key.time; };
  if (std::adjacent_find(keys_.begin(), keys_.end(), out_of_order) != keys_.end()) {
    throw std::invalid_argument("each key of a curve must be later than the one before");
  }
}

AnimationCurve AnimationCurve::EaseInOut(float start_time, float from, float end_time, float to) {
  return AnimationCurve({{start_time, from}, {end_time, to}});
}

float AnimationCurve::Evaluate(float time, float fallback) const {
  if (keys_.empty()) return fallback;
  // Finds the first key after the time, so a time exactly on a key starts that key's piece.
  auto next = std::partition_point(keys_.begin(), keys_.end(),
                                   [&](const Key& key) { return key.time <= time; });
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;

  const Key& last = *(next - 1);
  float span = next->time - last.time;
  float t = (time - last.time) / span;
  float rest = 1 - t;
  // Slopes are per second while t runs from 0 to 1, hence the factor span. Keys (0, 0) and (2, 10)
  // with level slopes give at 0.5: t = 0.25, so 10 * 0.0625 * 2.5 = 1.5625.
  return last.value + (next->value - last.value) * t * t * (3 - 2 * t) +
         span * t * rest * (last.slope_out * rest - next->slope_in * t);
}

}  // namespace skiff
