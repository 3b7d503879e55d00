// Keeps the active cameras and renderers, and draws the one with the other in each frame. It lives
// in a slot; the rest of the engine reaches it through `Camera` and `Graphics`.
#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/render/draw_list.h"

namespace skiff {

class RenderLoop {
 public:
  void Add(Camera& camera) { cameras_.push_back(&camera); }
  void Remove(Camera& camera) { std::erase(cameras_, &camera); }
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);

  // Lowest depth first, and the older among equals.
  const std::vector<Camera*>& SortedCameras();

  // Both do nothing while a camera is drawing.
  void DrawFrame();
  void DrawCamera(Camera& camera);

  // What holds the depths for the image effects that are running, if their camera asked for that.
  RenderTexture* effect_depth() const { return effect_depth_; }

 private:
  void DrawThroughEffects(Camera& camera, RenderTexture& target, Rect viewport);
  void DrawScene(const Camera& camera, RenderTexture& target, Rect viewport, bool fresh_depth);
  void ApplyEffects(size_t first, RenderTexture& image, RenderTexture& target, Rect viewport);
  void ReportVisibility();

  std::vector<Camera*> cameras_;
  std::vector<Ref<Renderer>> renderers_;
  bool drawing_ = false;
  Ref<RenderTexture> effect_depth_;

  // Kept only for their memory.
  DrawList draw_list_;
  std::vector<Camera*> frame_cameras_;
  std::vector<Component*> effects_;
  std::vector<Renderer*> changed_;

  Subscription each_frame_ = Events().draw.Subscribe([this] { DrawFrame(); });
};

}  // namespace skiff
