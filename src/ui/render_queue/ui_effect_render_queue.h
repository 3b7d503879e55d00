// Draws all the renderers of an effect at a depth among the widgets, and can clip them to the
// panel.
#pragma once

#include "ui/render_queue/effect_materials.h"
#include "ui/render_queue/ui_render_queue_proxy.h"

namespace skiff {

class UIEffectRenderQueue final : public UIRenderQueueProxy {
 public:
  // Does nothing until there is a renderer on or below its object.
  void Setup(int depth) override;
  // After the panel has moved or `needClip` has changed.
  void RecalculateEffectRegion();

  bool needClip = false;

 private:
  void ApplyRenderQueue(int queue) override { materials_.SetRenderQueue(queue); }
  void OnDestroy() override;

  EffectMaterials materials_;
};

}  // namespace skiff
