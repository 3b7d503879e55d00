// Draws all the renderers of an effect with the nearest widget on or above its object, for as long
// as it is enabled. It needs no script.
#pragma once

#include "toolkit/widgets/ui_widget.h"
#include "ui/render_queue/effect_materials.h"

namespace skiff {

class UIEffectRenderQueueSync final : public Component {
 public:
  // For an effect without a widget.
  static constexpr int DEFAULT_RENDERQ = 3080;

  // The queue that was last applied.
  int renderQ = 0;
  // Added to the widget's queue.
  int additiveQueue = 0;
  bool needClip = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { materials_.Release(); }

  void OnRenderWidget(const Material& drawn);
  Routine TakePanelQueue();
  void UpdateRenderQ(int queue);

  EffectMaterials materials_;
  Ref<UIWidget> widget_;
};

}  // namespace skiff
