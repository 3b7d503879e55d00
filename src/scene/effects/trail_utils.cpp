/*
 * Finds the trails by their base class Ribbon; only sweep trails have `emitting` changed, the
 * others keep theirs.
 */
#include "scene/effects/trail_utils.h"

#include "scene/effects/sweep_trail.h"

namespace skiff::Utils {

void ResetTrailRenderer(SceneObject& obj) {
  for (Ribbon* trail : obj.GetComponentsInChildren<Ribbon>(Inactive::Include)) {
    trail->Clear();
    if (dynamic_cast<SweepTrail*>(trail)) trail->emitting = true;
  }
}

}  // namespace skiff::Utils
