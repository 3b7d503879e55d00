// Brings baked lightmaps along with a template: when a copy wakes, they join the scene's list and
// its renderers are pointed at them.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/renderer.h"

namespace skiff {

class InstanceLightmapData final : public Component {
 public:
  struct RendererInfo : Shared {
    Ref<Renderer> renderer;
    int lightmapIndex = 0;  // in `m_Lightmaps`
    Vector4 lightmapOffsetScale{1, 1, 0, 0};
  };

  std::vector<std::shared_ptr<RendererInfo>> m_RendererInfo;
  std::vector<Ref<Texture>> m_Lightmaps;

 protected:
  void OnWake() override;
};

}  // namespace skiff
