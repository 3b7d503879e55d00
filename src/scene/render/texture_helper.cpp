/*
 * Builds a texture of another size by sampling the source once for each new pixel, and works out
 * the size that keeps a texture within given limits.
 */
#include "scene/render/texture_helper.h"

#include "core/log/game_debug.h"

namespace skiff::TextureHelper {

Texture* ResizeTexture(Texture* source, int target_width, int target_height, bool destroy_source) {
  if (!source) return nullptr;
  try {
    Image image(target_width, target_height, source->format());
    for (int y = 0; y < target_height; ++y) {
      for (int x = 0; x < target_width; ++x) {
        // For a width of 4 the samples are taken at 0, 0.25, 0.5 and 0.75.
        image.SetPixel(x, y,
                       source->GetPixelBilinear(float(x) / target_width, float(y) / target_height));
      }
    }
    if (destroy_source) Destroy(source);
    return &Create<Texture>(std::move(image));
  } catch (const std::exception& failure) {
    GameDebug::LogException(failure);
    return source;
  }
}

Texture* LimitingTextureSize(Texture* tex, int limited_width, int limited_height,
                             bool destroy_source) {
  if (!tex || (tex->width() <= limited_width && tex->height() <= limited_height)) return tex;
  // Multiplied before dividing, so that the side that meets its limit is not rounded below it.
  double width = tex->width(), height = tex->height();
  // The tighter limit decides for both sides: 2000 by 1000 within 500 by 500 gives 500 by 250.
  return ResizeTexture(tex, ToInt(std::min<double>(limited_width, width * limited_height / height)),
                       ToInt(std::min<double>(limited_height, height * limited_width / width)),
                       destroy_source);
}

}  // namespace skiff::TextureHelper
