/*
 * Looks up the clip of a state, with an optional layer that swaps clips. The override list is
 * keyed by base clip, not by state, so one replacement reaches all states that share the clip.
 */
#include "engine/animation/animator_controller.h"

namespace skiff {

AnimationClip* AnimatorController::ClipOf(size_t state) const {
  return state < states_.size() ? states_[state].clip.get() : nullptr;
}

AnimatorOverrideController::AnimatorOverrideController(const AnimatorController& base)
    : AnimatorController(base.states()) {
  for (const State& state : states()) {
    // An index equal to the size means not listed yet: states with clips A, B, A give two entries.
    if (state.clip && IndexOf(state.clip) == overrides_.size()) {
      overrides_.push_back({state.clip, nullptr});
    }
  }
  // The copied states carry the base's original clips, so its replacements are taken over
  // separately. Later changes to the base's overrides do not reach this one.
  if (auto* earlier = dynamic_cast<const AnimatorOverrideController*>(&base)) {
    ApplyOverrides(earlier->overrides());
  }
}

void AnimatorOverrideController::ApplyOverrides(const std::vector<ClipOverride>& overrides) {
  for (const ClipOverride& change : overrides) {
    size_t index = IndexOf(change.base);
    // A null replacement restores the base clip, and of two changes to one base the later wins.
    if (index < overrides_.size()) overrides_[index].replacement = change.replacement;
  }
}

AnimationClip* AnimatorOverrideController::ClipOf(size_t state) const {
  AnimationClip* base = AnimatorController::ClipOf(state);
  size_t index = IndexOf(base);
  bool replaced = index < overrides_.size() && overrides_[index].replacement;
  return replaced ? overrides_[index].replacement.get() : base;
}

size_t AnimatorOverrideController::IndexOf(const AnimationClip* base) const {
  if (!base) return overrides_.size();
  size_t index = 0;
  while (index < overrides_.size() && overrides_[index].base != base) ++index;
  return index;
}

}  // namespace skiff
