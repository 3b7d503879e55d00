/*
 * Draws the active cameras in order of depth, presents the screen and then tells renderers that
 * their visibility has changed. A camera with image effects draws into a temporary texture, which
 * passes from effect to effect until the last result is copied to the target. While `drawing_` is
 * set, further requests to draw return at once.
 */
#include "engine/render/render_loop.h"

#include <utility>

#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"

namespace skiff {

void RenderLoop::Add(Renderer& renderer) {
  renderer.place_ = int(renderers_.size());
  renderers_.push_back(&renderer);
}

void RenderLoop::Remove(Renderer& renderer) {
  int place = std::exchange(renderer.place_, -1);
  if (place < 0) return;
  // The last renderer fills the gap, so removal needs no search but changes the order. If the
  // removed one was itself last, `place` now equals the size and there is no `place_` to correct.
  renderers_[place] = renderers_.back();
  renderers_.pop_back();
  if (size_t(place) < renderers_.size() && renderers_[place]) renderers_[place]->place_ = place;
}

const std::vector<Camera*>& RenderLoop::SortedCameras() {
  std::sort(cameras_.begin(), cameras_.end(), [](Camera* a, Camera* b) {
    return std::pair(a->depth, a->instance_id()) < std::pair(b->depth, b->instance_id());
  });
  return cameras_;
}

void RenderLoop::DrawFrame() {
  if (drawing_) return;
  Graphics::Clear(Graphics::ScreenTexture(), {0, 0, 0, 1});
  // The loop walks a copy, because `Add` and `Remove` change `cameras_`.
  frame_cameras_ = SortedCameras();
  for (Camera* camera : frame_cameras_) {
    if (camera->active()) DrawCamera(*camera);
  }
  Graphics::Device().Present(Graphics::ScreenTexture());
  ReportVisibility();
}

void RenderLoop::DrawCamera(Camera& camera) {
  if (std::exchange(drawing_, true)) return;
  // A `return` in here leaves only the lambda, so the two resets after it still run.
  Guarded([&] {
    draw_list_.Gather(camera, renderers_);
    Rect viewport = camera.pixel_rect();
    // An empty viewport has to stop here, since a render texture with a side of 0 throws.
    if (camera.dying() || viewport.width == 0 || viewport.height == 0) return;

    effects_.clear();
    for (Component* component : camera.object().components()) {
      if (component->active() && dynamic_cast<ImageEffect*>(component)) {
        effects_.push_back(component);
      }
    }
    RenderTexture& target =
        camera.target_texture ? *camera.target_texture : Graphics::ScreenTexture();
    if (effects_.empty()) {
      DrawScene(camera, target, viewport, false);
    } else {
      DrawThroughEffects(camera, target, viewport);
    }
  });
  effect_depth_ = nullptr;
  drawing_ = false;
}

void RenderLoop::DrawThroughEffects(Camera& camera, RenderTexture& target, Rect viewport) {
  TemporaryTexture image(int(viewport.width), int(viewport.height), true);
  Rect whole{0, 0, viewport.width, viewport.height};
  // With any other clear setting the scene goes on top of what the target holds, so that is
  // brought over first.
  if (camera.clear_flags != CameraClearFlags::SolidColor) {
    Graphics::Copy(target, viewport, *image, whole);
  }
  DrawScene(camera, *image, whole, true);
  if (camera.depth_texture) effect_depth_ = &*image;
  ApplyEffects(0, *image, target, viewport);
}

void RenderLoop::DrawScene(const Camera& camera, RenderTexture& target, Rect viewport,
                           bool fresh_depth) {
  RenderPass pass{target, viewport};
  if (camera.clear_flags == CameraClearFlags::SolidColor)
    pass.clear_color = camera.background_color;
  // A temporary texture still has the depths of its last user, so `fresh_depth` forces a clear
  // even for a camera that clears nothing.
  pass.clear_depth = fresh_depth || camera.clear_flags != CameraClearFlags::Nothing;
  pass.view_projection = camera.Projection() * camera.WorldToView();
  pass.camera_position = camera.transform().position();
  draw_list_.Draw(Graphics::Begin(pass));
}

void RenderLoop::ApplyEffects(size_t first, RenderTexture& image, RenderTexture& target,
                              Rect viewport) {
  if (first == effects_.size()) {
    return Graphics::Copy(image, {0, 0, viewport.width, viewport.height}, target, viewport);
  }
  // An effect may have been switched off since the list was made; the image then goes on to the
  // next one unchanged.
  if (!effects_[first]->active()) return ApplyEffects(first + 1, image, target, viewport);

  TemporaryTexture result(image.width(), image.height());
  Graphics::Clear(*result, {0, 0, 0, 0});
  // Read after the clear, so that only passes of the effect itself make a difference. If it adds
  // none to `result`, the chain ends without a copy to the target.
  uint32_t passes = result->pass_count();
  dynamic_cast<ImageEffect&>(*effects_[first]).OnRenderImage(image, *result);
  if (result->pass_count() != passes) ApplyEffects(first + 1, *result, target, viewport);
}

void RenderLoop::ReportVisibility() {
  changed_.clear();
  for (Renderer* renderer : renderers_) {
    // Resets `seen_` for the next frame while comparing: seen but not yet visible, or visible but
    // no longer seen, puts the renderer on the list.
    if (renderer && std::exchange(renderer->seen_, false) != renderer->visible_) {
      changed_.push_back(renderer);
    }
  }
  // A listener may switch any renderer off, so they are called only once the list has been walked.
  for (size_t i = 0; i < changed_.size(); ++i) {
    // A renderer that an earlier listener switched off was already made invisible by `OnDisable`;
    // flipping it again would report it as visible.
    if (changed_[i]->active()) changed_[i]->SetVisible(!changed_[i]->visible_);
  }
}

}  // namespace skiff
