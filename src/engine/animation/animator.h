// Plays the states of a controller, one at a time and without blending. Each time it is enabled it
// starts over in the first, unless it was told another while it was off.
#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_player.h"

namespace skiff {

class Animator final : public ClipPlayer {
 public:
  AnimatorController* controller() const { return controller_; }
  // Starts over in its first state.
  void SetController(AnimatorController* controller);

  // From `fraction` of the way through its clip. False when there is no such state.
  bool Play(std::string_view state, float fraction = 0);

  // Empty without a controller.
  std::string_view state() const;
  AnimationClip* CurrentClip() const override;

 protected:
  void OnEnable() override;

 private:
  void Enter(size_t state, float fraction);

  Ref<AnimatorController> controller_;
  size_t state_ = 0;
};

}  // namespace skiff
