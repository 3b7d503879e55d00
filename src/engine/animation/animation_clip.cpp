/*
 * Writes a track's curves onto a transform at a given time, and works out a clip's length from its
 * curves. A property without a single key is never written, so other code can keep driving it.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/scene/transform.h"

namespace skiff {
namespace {

bool HasKeys(const AnimationTrack::Axes& axes) {
  return std::any_of(axes.begin(), axes.end(),
                     [](const AnimationCurve& curve) { return !curve.keys().empty(); });
}

Vector3 Evaluate(const AnimationTrack::Axes& axes, float time, Vector3 fallback) {
  return {axes[0].Evaluate(time, fallback.x), axes[1].Evaluate(time, fallback.y),
          axes[2].Evaluate(time, fallback.z)};
}

}  // namespace

void AnimationTrack::Apply(Transform& target, float time) const {
  if (HasKeys(position)) target.SetLocalPosition(Evaluate(position, time, target.local_position()));
  // The fallback is 0 here, not the current angle as for the other two properties, so a rotation
  // depends on the curves alone.
  if (HasKeys(rotation)) target.SetLocalEulerAngles(Evaluate(rotation, time, Vector3(0)));
  if (HasKeys(scale)) target.SetLocalScale(Evaluate(scale, time, target.local_scale()));
}

AnimationClip::AnimationClip(std::vector<AnimationTrack> tracks) : tracks_(std::move(tracks)) {
  for (const AnimationTrack& track : tracks_) {
    for (const auto* axes : {&track.position, &track.rotation, &track.scale}) {
      // The longest curve decides: ends at 0.5 and 1.2 give 1.2. Starting from 0, the length is
      // never negative.
      for (const AnimationCurve& curve : *axes) length_ = std::max(length_, curve.end_time());
    }
  }
}

}  // namespace skiff
