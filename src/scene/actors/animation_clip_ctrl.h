// Swaps the clips that the animator on its object plays, by the names of the clips they replace.
// The animator needs an override controller by the time this wakes.
#pragma once

#include <string_view>

#include "engine/animation/animator.h"

namespace skiff {

// Pairs of a base clip and its override. A name stands for the first pair whose base has it.
struct AnimationClipOverrides {
  // Null without such a pair, or without an override in it.
  AnimationClip* Get(std::string_view name) const;
  // Does nothing without such a pair.
  void Set(std::string_view name, AnimationClip* clip);

  std::vector<ClipOverride> pairs;
};

class AnimationClipCtrl final : public Component {
 public:
  // Noted until `ApplyOverrides`. A null clip brings the base clip back.
  void AddAnimOverrides(std::string_view name, AnimationClip* clip) {
    animOverrides.Set(name, clip);
  }
  void ApplyOverrides();
  // Does nothing; scripts call it.
  void CheckAnimDone() {}

  Ref<Animator> animator;
  Ref<AnimatorOverrideController> battleCtrl;
  AnimationClipOverrides animOverrides;

 protected:
  void OnWake() override;
};

}  // namespace skiff
