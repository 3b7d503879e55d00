// The base of the components that play a clip on the transforms at and below their object. They do
// so on scaled time, between the frame hooks and the late ones. A subclass that overrides OnEnable
// or OnDisable calls this class's too.
#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace skiff {

class ClipPlayer : public Component {
 public:
  // False once a clip that does not loop has reached its end, where it leaves its last pose.
  bool is_playing() const { return playing_; }
  // Seconds into the clip.
  float time() const { return time_; }

  float speed = 1;

 protected:
  // Asked every frame, so that a clip can be swapped while it plays.
  virtual AnimationClip* CurrentClip() const = 0;
  virtual bool Loops(const AnimationClip& clip) const { return clip.wrap_mode == WrapMode::Loop; }

  void PlayFrom(float time);
  void Halt() { playing_ = false; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Advance();
  void Pose(const AnimationClip& clip);

  Subscription animating_;
  bool playing_ = false;
  float time_ = 0;

  Handle posed_clip_;
  std::vector<Ref<Transform>> targets_;  // for each track of that clip
};

}  // namespace skiff
