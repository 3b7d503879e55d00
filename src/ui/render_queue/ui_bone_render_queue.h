// Draws one renderer, such as a skinned model, at a depth among the widgets. It changes the
// renderer's shared material, so whatever else uses that follows.
#pragma once

#include "engine/render/renderer.h"
#include "ui/render_queue/ui_render_queue_proxy.h"

namespace skiff {

class UIBoneRenderQueue final : public UIRenderQueueProxy {
 public:
  void Setup(int depth) override;

  // Without one set, the first on or below its object.
  Ref<Renderer> _PerRenderer;

 private:
  void ApplyRenderQueue(int queue) override;
};

}  // namespace skiff
