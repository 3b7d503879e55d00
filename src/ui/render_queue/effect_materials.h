// The renderers of an effect in the UI, each of which gets a material of its own for the effect's
// render queue and clip range.
#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "toolkit/panels/ui_panel.h"

namespace skiff {

class EffectMaterials {
 public:
  // Takes the renderers on and below `effect`, active or not, unless it has some already.
  void Gather(const SceneObject& effect);
  bool empty() const { return entries_.empty(); }

  void SetRenderQueue(int queue);
  // Write "_ClipRange": (left, bottom, right, top), from -1 to 1 across the camera's view. The
  // bottom edge's place in the view is multiplied by `bottom_factor` where the others' is by 2.
  // Nothing happens without a panel, or a camera that draws it.
  void ClipTo(const UIPanel* panel, float bottom_factor = 2);
  void Unclip() { SetClipRange({-1, -1, 1, 1}); }

  // Destroys the materials that it made; a renderer that lives on gets its earlier one back.
  void Release();

 private:
  struct Entry {
    Ref<Renderer> renderer;
    Ref<Material> original;
    Ref<Material> instance;

    Material* Own();
  };

  void SetClipRange(Vector4 range);

  std::vector<Entry> entries_;
};

}  // namespace skiff
