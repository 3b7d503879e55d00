// A rectangle of the UI with a size, a pivot, a colour and a depth. By itself it draws nothing and
// serves to group, anchor and catch input; a subclass overrides `OnFill` to draw. The nearest panel
// batches what it fills.
#pragma once

#include <functional>
#include <span>

#include "toolkit/widgets/ui_geometry.h"
#include "toolkit/widgets/ui_rect.h"

namespace skiff {

class UIWidget : public UIRect {
 public:
  using Pivot = UIPivot;
  enum class AspectRatioSource { Free, BasedOnWidth, BasedOnHeight };

  static constexpr int kMaxSize = 1'000'000;

  // Sizes are held within 0..kMaxSize. With an aspect-ratio source, one follows from the other.
  int width() const { return width_; }
  int height() const { return height_; }
  void SetWidth(int width) { SetDimensions(width, height_); }
  void SetHeight(int height) { SetDimensions(width_, height); }
  void SetDimensions(int width, int height);
  // The bottom-left corner and the size, in the space of the object's parent.
  void SetRect(float x, float y, float width, float height);
  Rect local_rect() const override;

  // Width over height. It follows the size for as long as the source is `Free`.
  float aspect_ratio() const { return aspect_ratio_; }
  void SetAspectRatio(float ratio);
  AspectRatioSource keepAspectRatio = AspectRatioSource::Free;

  Pivot pivot() const { return pivot_; }
  Vector2 pivot_offset() const { return PivotOffset(pivot_); }
  // The first leaves the object where it is; the second moves it, so that the rectangle stays.
  void SetPivot(Pivot pivot);
  void SetPivotInPlace(Pivot pivot);

  Color color() const { return color_; }
  void SetColor(Color color);
  float alpha() const override { return color_.a; }
  void SetAlpha(float alpha) override;

  // Multiplies what it draws and leaves its colour alone: how a control shows its state.
  void SetShade(Color shade) { shade_ = shade; }

  // Within a panel, a greater depth is drawn later and hit first.
  int depth() const { return depth_; }
  void SetDepth(int depth);
  // Orders all widgets: by their panel's depth, then by their own.
  int64_t raycast_depth() const;

  UIPanel* panel() const { return parent_panel(); }
  bool is_visible() const { return active() && final_alpha() >= kFaintest; }

  // Has `OnFill` run again in the next layout pass.
  virtual void MarkAsChanged() { changed_ = true; }
  bool changed() const { return changed_; }
  // Takes the size of what it shows.
  virtual void MakePixelPerfect() {}

  // What the last `OnFill` made.
  std::span<const std::unique_ptr<UIGeometry>> geometry() const { return {parts_.data(), filled_}; }
  // Gives its buffers back to the pool.
  void ReleaseGeometry();

  // A box collider on the same object follows the rectangle.
  bool autoResizeBoxCollider = true;
  // When set, a pointer hits the widget only at the world points that it accepts.
  std::function<bool(Vector3)> hitCheck;
  // Called in each frame in which the widget is drawn, with the material of its draw call.
  std::function<void(Material&)> onRender;

 protected:
  // Makes the geometry, through `AddGeometry`. Runs in the layout pass, when the widget is visible
  // and was marked as changed. The final alpha is multiplied in later, so colour with `tint()`.
  virtual void OnFill() {}
  // An empty buffer, drawn over those added before it; good until the next fill. Without a
  // material it is drawn with the toolkit's plain one.
  UIGeometry& AddGeometry(Material* material, Texture* texture = nullptr);
  Color tint() const { return {color_.r, color_.g, color_.b, 1}; }

  // In each layout pass while active, after the anchors and before the fill.
  virtual void OnLayout() {}
  // The width or height changed; the widget has been marked as changed.
  virtual void OnResized() {}

  void PlaceInParent(Rect rect) override;
  Rect RectInParent() const override;
  // An override of one of these calls it.
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class UIBatcher;

  void Refresh() final;
  void Fill();
  void SetDrawnBy(UIPanel* panel);
  bool FollowTransform(const UIPanel& panel, bool force);
  void ResizeCollider();

  int width_ = 100;
  int height_ = 100;
  float aspect_ratio_ = 1;
  Pivot pivot_ = Pivot::Center;
  Color color_;
  Color shade_;
  int depth_ = 0;
  bool changed_ = true;
  size_t components_seen_ = 0;  // tells when a collider may have been added

  std::vector<std::unique_ptr<UIGeometry>> parts_;
  size_t filled_ = 0;

  // How it was last handed to a panel.
  Ref<UIPanel> drawn_by_;
  Matrix4 to_panel_{1};
  uint32_t transform_version_ = 0;
  Color drawn_shade_;             // with the final alpha
  std::vector<uint32_t> pieces_;  // the batcher's record of each filled part
};

}  // namespace skiff
