// Draws the widgets below it, down to the next panel: it batches them into draw calls by depth and
// material, clips them, and fades them together. Panels are drawn in the order of their depths.
#pragma once

#include <functional>
#include <memory>

#include "toolkit/widgets/ui_rect.h"

namespace skiff {

class UIBatcher;

class UIPanel : public UIRect {
 public:
  enum class Clipping { None, SoftClip, ConstrainButDontClip };
  // `Automatic` numbers its draw calls after those of the panel before, `StartAt` from the starting
  // queue.
  enum class RenderQueue { Automatic, StartAt };

  static constexpr int kFirstRenderQueue = 3000;

  UIPanel();
  ~UIPanel() override;

  // The nearest enabled panel on `transform` or above it.
  static UIPanel* Find(const Transform& transform);
  // Has every active panel make its draw calls anew in the next layout pass.
  static void RebuildAllPanel();

  int depth() const { return depth_; }
  void SetDepth(int depth) { depth_ = depth; }
  float alpha() const override { return alpha_; }
  void SetAlpha(float alpha) override;

  // The clip region moved by the clip offset. A panel that has no clipping covers the screen.
  Rect local_rect() const override;
  float width() const { return local_rect().width; }
  float height() const { return local_rect().height; }

  // (centre x, centre y, width, height)
  Vector4 clip_region() const { return clip_region_; }
  void SetClipRegion(Vector4 region);
  void SetRect(float x, float y, float width, float height) {
    SetClipRegion({x, y, width, height});
  }
  // Scrolling moves the panel one way and this the other, so that the region stays in place.
  Vector2 clip_offset() const { return clip_offset_; }
  void SetClipOffset(Vector2 offset);

  // Whether this panel's own clipping lets a world point show; whether all above it do, too.
  bool IsVisible(Vector3 world_point) const;
  bool IsVisibleThroughParents(Vector3 world_point) const;

  // For an automatic panel, what the last layout pass gave it.
  int startingRenderQueue = kFirstRenderQueue;
  RenderQueue renderQueue = RenderQueue::Automatic;
  // Queue numbers kept free after its draw calls, for effects between this panel and the next.
  int uiEffectDrawCallCount = 0;
  int draw_call_count() const;

  Clipping clipping = Clipping::None;
  // Widgets fade out over this distance from the edges of the region.
  Vector2 clipSoftness{0};
  // After the clip region or offset changed.
  std::function<void(UIPanel&)> onClipMove;

  UIBatcher& batcher() const { return *batcher_; }

 protected:
  void PlaceInParent(Rect rect) override;
  Rect RectInParent() const override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool is_panel() const final { return true; }
  Rect region() const;
  void ClipMoved();

  int depth_ = 0;
  float alpha_ = 1;
  Vector4 clip_region_{0, 0, 300, 200};
  Vector2 clip_offset_{0};
  std::unique_ptr<UIBatcher> batcher_;
};

}  // namespace skiff
