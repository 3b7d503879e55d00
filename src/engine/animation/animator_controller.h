// The named states of an animator, each with its clip: what a ".controller" file becomes. The first
// is the state that the animator starts in.
//
//   {"states": [{"name": "Idle", "clip": {"asset": "Model/Hero/Anim/Idle.anim"}},
//               {"name": "Walk", "clip": {"asset": "Model/Hero/Anim/Walk.anim"}}]}
//
// An ".overridecontroller" file takes the states of another and swaps some of the clips:
//
//   {"controller": {"asset": "Model/Hero/Hero.controller"},
//    "overrides": [{"base": {"asset": "Model/Hero/Anim/Walk.anim"},
//                   "clip": {"asset": "Model/Hero/Anim/Limp.anim"}}]}
#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace skiff {

class AnimatorController : public Object {
 public:
  struct State {
    std::string name;
    Ref<AnimationClip> clip;
  };

  explicit AnimatorController(std::vector<State> states) : states_(std::move(states)) {}

  const std::vector<State>& states() const { return states_; }
  // What the state at that index plays; null when there is no such state.
  virtual AnimationClip* ClipOf(size_t state) const;

 private:
  std::vector<State> states_;
};

struct ClipOverride {
  Ref<AnimationClip> base;
  Ref<AnimationClip> replacement;  // while there is none, the base plays
};

// A change to its overrides shows in every animator that uses it.
class AnimatorOverrideController final : public AnimatorController {
 public:
  explicit AnimatorOverrideController(const AnimatorController& base);

  // One for each clip of the states, in their order.
  const std::vector<ClipOverride>& overrides() const { return overrides_; }
  // Passes over those whose base is not a clip of the states.
  void ApplyOverrides(const std::vector<ClipOverride>& overrides);

  AnimationClip* ClipOf(size_t state) const override;

 private:
  // The size of the list when there is none.
  size_t IndexOf(const AnimationClip* base) const;

  std::vector<ClipOverride> overrides_;
};

}  // namespace skiff
