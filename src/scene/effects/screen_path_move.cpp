/*
 * Moves an object through world points that are converted once from screen points, so the path
 * stays put if the camera moves later. Set fills the points and times and starts Move, which goes
 * through the segments and asks PositionAt for each place.
 */
#include "scene/effects/screen_path_move.h"

#include <stdexcept>

#include "engine/game_time.h"
#include "engine/scene/transform.h"

namespace skiff {
namespace {

constexpr float kShortestSegment = 0.01f;

}  // namespace

void ScreenPathMove::Set(const Camera& camera, const std::vector<Vector2>& screen_points,
                         std::vector<float> times, float smooth) {
  if (screen_points.empty()) throw std::invalid_argument("a path needs at least one point");
  // The subtraction relies on the check for empty points above: with none, the unsigned size would
  // wrap round.
  if (times.size() < screen_points.size() - 1) {
    throw std::invalid_argument("a path needs a time for each segment");
  }
  StopRoutines();
  mWorldPos.clear();
  for (Vector2 point : screen_points) mWorldPos.push_back(camera.ScreenToWorldPoint({point, 0}));
  mTransTime = std::move(times);
  mSmooth = smooth;
  transform().SetPosition(mWorldPos.front());
  StartRoutine(Move());
}

Routine ScreenPathMove::Move() {
  float elapsed = 0;
  for (size_t segment = 0; segment + 1 < mWorldPos.size(); ++segment) {
    // The lower limit keeps the divisor of the fraction above 0, even for a time of 0.
    float seconds =
        std::max(mTransTime[segment] * (segment > 0 ? 1 - mSmooth : 1), kShortestSegment);
    // The bend has covered the start of this segment already.
    elapsed += seconds * mSmooth;
    do {
      transform().SetPosition(PositionAt(segment, elapsed / seconds));
      co_await NextFrame();
      elapsed += Time::Delta();
    } while (elapsed < seconds);
    // Time left over counts towards the next segment, so long frames do not slow the move.
    elapsed -= seconds;
  }
  transform().SetPosition(mWorldPos.back());
}

Vector3 ScreenPathMove::PositionAt(size_t segment, float fraction) const {
  Vector3 straight = Lerp(mWorldPos[segment], mWorldPos[segment + 1], fraction);
  float into_bend = fraction - (1 - mSmooth);
  if (mSmooth <= 0 || into_bend <= 0 || segment + 2 == mWorldPos.size()) return straight;
  // With mSmooth at 0.25 and a fraction of 0.875, into_bend is 0.125: the result lies halfway
  // between the straight point and the one an eighth into the next segment.
  Vector3 next = Lerp(mWorldPos[segment + 1], mWorldPos[segment + 2], into_bend);
  return Lerp(straight, next, into_bend / mSmooth);
}

}  // namespace skiff
