/*
 * Restarts effects through one Replay overload for each component type, which sets the looping
 * before it plays. The two public play methods share these overloads: one reaches them through
 * ReplayAll for a whole subtree, the other with the components of a single object.
 */
#include "scene/effects/particle_and_animation.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/effects/particle_system.h"

namespace skiff {
namespace {

WrapMode WrapModeFor(bool loop) { return loop ? WrapMode::Loop : WrapMode::Once; }

void Replay(ParticleSystem& system, bool loop) {
  system.loop = loop;
  system.Clear();
  system.Play();
}

void Replay(Animation& animation, bool loop) {
  animation.wrap_mode = WrapModeFor(loop);
  animation.Play();
}

void Replay(Animator& animator, bool loop) {
  AnimationClip* clip = animator.CurrentClip();
  // Without a current clip there is nothing to loop or to name in Play, so the animator is left as
  // it is.
  if (!clip) return;
  clip->wrap_mode = WrapModeFor(loop);
  animator.Play(clip->name());
}

template <class T>
void ReplayAll(SceneObject& root, Inactive inactive, bool loop) {
  for (T* component : root.GetComponentsInChildren<T>(inactive)) Replay(*component, loop);
}

}  // namespace

void ParticleAndAnimation::PlaySelfAndAllChildren(SceneObject* obj, bool loop) {
  if (!obj) return;
  ReplayAll<ParticleSystem>(*obj, Inactive::Include, loop);
  ReplayAll<Animation>(*obj, Inactive::Include, loop);
  ReplayAll<Animator>(*obj, Inactive::Skip, loop);
}

void ParticleAndAnimation::PlaySelf(SceneObject* obj, bool loop) {
  if (!obj) return;
  if (auto* system = obj->GetComponent<ParticleSystem>()) {
    system->Rewind();
    Replay(*system, loop);
  }
  if (auto* animation = obj->GetComponent<Animation>()) Replay(*animation, loop);
  if (auto* animator = obj->GetComponent<Animator>()) Replay(*animator, loop);
}

void ParticleAndAnimation::EnableChildrenAll(SceneObject* obj, bool enable) {
  if (!obj) return;
  // Goes through a copy, since activating a child can run code that changes the list of children.
  // The check for alive() skips a child that was destroyed during the loop.
  for (Transform* child : std::vector(obj->transform().children())) {
    if (child->alive()) child->object().SetActive(enable);
  }
}

}  // namespace skiff
