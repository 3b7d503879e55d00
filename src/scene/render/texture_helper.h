// Resized copies of textures. Both give null for no texture.
#pragma once

#include "engine/render/texture.h"

namespace skiff::TextureHelper {

// A failure is logged, and gives `source` itself.
Texture* ResizeTexture(Texture* source, int target_width, int target_height, bool destroy_source);

// `tex` itself when it fits, else a smaller copy of the same proportions.
Texture* LimitingTextureSize(Texture* tex, int limited_width, int limited_height,
                             bool destroy_source);

}  // namespace skiff::TextureHelper
