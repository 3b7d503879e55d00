// A number that changes over time, along cubic pieces between keys. Scripts and content files write
// it as a list of keys, each one of:
//
//   [time, value]                       straight lines to its neighbours
//   [time, value, slope]                0 eases in and out
//   [time, value, slope in, slope out]
#pragma once

#include <vector>

namespace skiff {

class AnimationCurve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float slope_in = 0;
    float slope_out = 0;
  };

  AnimationCurve() = default;
  // Throws unless each key is later than the one before.
  explicit AnimationCurve(std::vector<Key> keys);
  static AnimationCurve EaseInOut(float start_time, float from, float end_time, float to);

  const std::vector<Key>& keys() const { return keys_; }
  float end_time() const { return keys_.empty() ? 0 : keys_.back().time; }

  // Level before the first key and after the last; `fallback` without keys.
  float Evaluate(float time, float fallback = 0) const;

 private:
  std::vector<Key> keys_;
};

}  // namespace skiff
