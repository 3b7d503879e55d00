/*
 * Blurs a shrunken copy of the source between two temporary textures and leaves the result in
 * `destinations`.
 */
#include "scene/render/simple_blur_effect.h"

#include "engine/render/graphics.h"

namespace skiff {

void SimpleBlurEffect::OnRenderImage(RenderTexture& source, RenderTexture&) {
  Material* blur = material();
  if (!blur || !destinations) return;

  // With 4, 1920 by 1080 becomes 120 by 67; a negative value counts as 0.
  int shift = std::clamp(downSample, 0, 30);
  int width = std::max(source.width() >> shift, 1);
  int height = std::max(source.height() >> shift, 1);
  TemporaryTexture first(width, height);
  TemporaryTexture second(width, height);

  Graphics::Blit(source, *first);
  blur->SetFloat("_BlurRadius", BlurRadius);
  // Each round ends in `first`, so the last copy can read from there even after no rounds.
  for (int i = 0; i < std::min(iteration, kMaxIterations); ++i) {
    Graphics::Blit(*first, *second, blur);
    Graphics::Blit(*second, *first, blur);
  }
  Graphics::Blit(*first, *destinations);
}

}  // namespace skiff
