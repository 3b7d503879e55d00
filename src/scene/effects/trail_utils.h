// The trail helper of `Utils`.
#pragma once

#include "engine/scene/scene_object.h"

namespace skiff::Utils {

// Clears every trail at and below `obj`, active or not, so that an effect which has been put
// elsewhere draws no streak from where it was. Sweep trails are left emitting.
void ResetTrailRenderer(SceneObject& obj);

}  // namespace skiff::Utils
