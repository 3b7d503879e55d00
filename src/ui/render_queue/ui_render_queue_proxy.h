// Sorts something that is no widget among a panel's widgets. An invisible texture widget holds its
// place in the order of depths, and whatever render queue that widget is drawn with is passed on.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace skiff {

class UIRenderQueueProxy : public Component {
 public:
  virtual void Setup(int depth) = 0;
  // Gives the widget, which it makes when there is none, the depth of the last `Setup`.
  void ResetDepth();
  void UpdateRenderQ(int queue);

  // The queue that was last applied.
  int renderQ = 0;

 protected:
  virtual void ApplyRenderQueue(int queue) = 0;
  // An override calls it.
  void OnDestroy() override { Destroy(material_); }

  int depth_ = 0;

 private:
  Ref<Material> material_;
};

}  // namespace skiff
