/*
 * Edits a list of clip pairs by name and hands it to the animator's override controller. Waking
 * copies the controller's current pairs; changes stay in that copy until they are applied all at
 * once.
 */
#include "scene/actors/animation_clip_ctrl.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace skiff {
namespace {

template <class Pairs>
auto* FindPair(Pairs& pairs, std::string_view name) {
  auto found = std::find_if(pairs.begin(), pairs.end(), [&](const ClipOverride& pair) {
    // A pair without a base clip has no name to match and is passed over.
    return pair.base && pair.base->name() == name;
  });
  return found == pairs.end() ? nullptr : &*found;
}

}  // namespace

AnimationClip* AnimationClipOverrides::Get(std::string_view name) const {
  const ClipOverride* pair = FindPair(pairs, name);
  return pair ? pair->replacement.get() : nullptr;
}

void AnimationClipOverrides::Set(std::string_view name, AnimationClip* clip) {
  if (ClipOverride* pair = FindPair(pairs, name)) pair->replacement = clip;
}

void AnimationClipCtrl::ApplyOverrides() {
  if (battleCtrl) battleCtrl->ApplyOverrides(animOverrides.pairs);
}

void AnimationClipCtrl::OnWake() {
  animator = object().GetComponent<Animator>();
  // Another kind of controller gives null here. The list then stays as it was, and ApplyOverrides
  // does nothing.
  if (animator) battleCtrl = dynamic_cast<AnimatorOverrideController*>(animator->controller());
  if (battleCtrl) animOverrides.pairs = battleCtrl->overrides();
}

}  // namespace skiff
