// Language variants of textures: outside the base language, a texture widget with a `mutiTexPath`
// of "Texture/Logo.png" shows "Texture_<language>/Logo.png".
#pragma once

namespace skiff {

// Has the texture widgets that wake from now on ask the bundle loader for their variant.
void EnableTextureVariants();

}  // namespace skiff
