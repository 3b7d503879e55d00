// The device of headless runs and of most tests: it draws nothing and notes what it was asked.
#pragma once

#include <vector>

#include "engine/render/render_device.h"

namespace skiff {

class NullDevice final : public RenderDevice {
 public:
  struct Drawn {
    Ref<Mesh> mesh;
    int sub_mesh;
    Ref<Material> material;
    Ref<RenderTexture> target;
  };

  // The draw calls of the last frame, in order. Throws when another device is in use.
  static const std::vector<Drawn>& LastFrame();

  bool Supports(Shader&) override { return true; }
  void BeginPass(const RenderPass& pass) override { target_ = &pass.target; }
  void Draw(const DrawCall& call) override;
  Image Read(RenderTexture& texture) override { return Image(texture.width(), texture.height()); }
  void Present(RenderTexture& screen) override;

 private:
  Ref<RenderTexture> target_;
  std::vector<Drawn> this_frame_;
  std::vector<Drawn> last_frame_;
};

}  // namespace skiff
