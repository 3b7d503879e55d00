// Plays an effect anew: its particle systems, animations and animators.
#pragma once

#include "engine/scene/scene_object.h"

namespace skiff {

// Each of these does nothing without an object.
class ParticleAndAnimation final : public Component {
 public:
  // On `obj` and below it, inactive objects included except for animators. An animator's `loop` is
  // set on its clip, and so for everyone who plays that clip.
  void PlaySelfAndAllChildren(SceneObject* obj, bool loop);
  // On `obj` alone, whose particle system also goes back to time 0.
  void PlaySelf(SceneObject* obj, bool loop);

  // Activates or deactivates the direct children.
  void EnableChildrenAll(SceneObject* obj, bool enable);
};

}  // namespace skiff
