// Moves its object along points of the screen, on scaled time, as a reward flies to its counter.
#pragma once

#include <vector>

#include "engine/render/camera.h"

namespace skiff {

class ScreenPathMove final : public Component {
 public:
  // Starts on the first point, in place of a move that is under way. `times` has the seconds of
  // each segment; over its last `smooth` part, a segment bends into the next. Throws, and changes
  // nothing, without points or with too few times.
  void Set(const Camera& camera, const std::vector<Vector2>& screen_points,
           std::vector<float> times, float smooth);

 private:
  Routine Move();
  Vector3 PositionAt(size_t segment, float fraction) const;

  std::vector<Vector3> mWorldPos;
  std::vector<float> mTransTime;
  float mSmooth = 0;
};

}  // namespace skiff
