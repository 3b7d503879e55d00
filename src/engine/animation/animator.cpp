/*
 * Turns a state's name into an index and starts that state's clip through the base player. Every
 * change of state goes through Enter, which halts when there is nothing to play.
 */
#include "engine/animation/animator.h"

#include <algorithm>

namespace skiff {

void Animator::SetController(AnimatorController* controller) {
  controller_ = controller;
  // With a null controller this finds no clip and so halts.
  Enter(0, 0);
}

bool Animator::Play(std::string_view state, float fraction) {
  if (!controller_) return false;
  const auto& states = controller_->states();
  auto found = std::find_if(states.begin(), states.end(),
                            [&](const auto& candidate) { return candidate.name == state; });
  if (found == states.end()) return false;
  Enter(found - states.begin(), fraction);
  return true;
}

std::string_view Animator::state() const {
  if (!controller_ || state_ >= controller_->states().size()) return {};
  return controller_->states()[state_].name;
}

AnimationClip* Animator::CurrentClip() const {
  return controller_ ? controller_->ClipOf(state_) : nullptr;
}

void Animator::OnEnable() {
  ClipPlayer::OnEnable();
  // Disabling halts the player, so if it is playing here, Play was called while it was off and its
  // choice must stand.
  if (!is_playing()) Enter(0, 0);
}

void Animator::Enter(size_t state, float fraction) {
  state_ = state;
  if (AnimationClip* clip = CurrentClip()) {
    // A fraction of 0.25 starts a clip of 2 seconds at 0.5.
    PlayFrom(clip->length() * std::clamp(fraction, 0.0f, 1.0f));
  } else {
    Halt();
  }
}

}  // namespace skiff
