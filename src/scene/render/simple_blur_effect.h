// Draws a blurred copy of its camera's image into a render texture, as for the backdrop of a
// dialog. The camera's own target is not written. The built-in shader for it is "Image/Blur".
#pragma once

#include "engine/render/camera.h"
#include "scene/render/post_effect_base.h"

namespace skiff {

class SimpleBlurEffect final : public PostEffectBase, public ImageEffect {
 public:
  // More than this would only stall the frame.
  static constexpr int kMaxIterations = 64;

  void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;

  float BlurRadius = 1;
  int downSample = 4;  // how often the image is halved first
  int iteration = 5;   // of two passes each
  Ref<RenderTexture> destinations;
};

}  // namespace skiff
