// A movement of the transforms at and below an object: what an ".anim" file becomes.
//
//   {"wrapMode": "Loop",
//    "tracks": [{"path": "Body/Arm",
//                "position": {"y": [[0, 0], [0.5, 0.2], [1, 0]]},
//                "rotation": {"z": [[0, -10, 0], [0.5, 10, 0], [1, -10, 0]]}}]}
//
// "position", "rotation" and "scale" are local, and take a curve (animation_curve.h) for any of
// their axes. Without a path, a track moves the object itself.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/scene/object.h"

namespace skiff {

class Transform;

// What happens at a clip's end. `Default` leaves the choice to the clip, which then plays once.
enum class WrapMode { Default = 0, Once = 1, Loop = 2 };

struct AnimationTrack {
  using Axes = std::array<AnimationCurve, 3>;

  // An axis without keys is left as it is, except in a rotation that has keys, where it is 0.
  void Apply(Transform& target, float time) const;

  std::string path;
  Axes position;
  Axes rotation;
  Axes scale;
};

class AnimationClip final : public Object {
 public:
  explicit AnimationClip(std::vector<AnimationTrack> tracks);

  const std::vector<AnimationTrack>& tracks() const { return tracks_; }
  // The time of its last key.
  float length() const { return length_; }

  WrapMode wrap_mode = WrapMode::Default;

 private:
  std::vector<AnimationTrack> tracks_;
  float length_ = 0;
};

}  // namespace skiff
