// What one camera sees, in drawing order. It is refilled for each camera and keeps its memory.
#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"

namespace skiff {

class DrawList {
 public:
  // Calls the will-render callbacks of the renderers in view.
  void Gather(Camera& camera, const std::vector<Ref<Renderer>>& renderers);
  // Into the pass that has been begun.
  void Draw(RenderDevice& device) const;

 private:
  struct InView {
    Renderer* renderer;
    Mesh* mesh;
    Matrix4 model;
    float distance;
  };
  struct Item {
    bool operator<(const Item& other) const;

    int sorting_order;
    int queue;
    float distance;  // negated in the queues that are drawn from back to front
    int renderer_id;
    int slot;
    const InView* seen;
    Material* material;
  };

  void Cull(Camera& camera, const std::vector<Ref<Renderer>>& renderers);
  void AddItems(const InView& seen);

  std::vector<InView> in_view_;
  std::vector<Item> items_;
};

}  // namespace skiff
