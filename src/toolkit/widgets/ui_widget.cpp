/*
 * Holds a widget's size, pivot, colour and depth, and brings its geometry to the panel's batcher.
 * The setters store values, and `Refresh` acts on them in the layout pass: size and layout hook,
 * collider, fill, joining the panel, transform and shade, then a redraw request. The fill writes
 * into pooled buffers, of which the first `filled_` count. Depth changes, disabling and release
 * leave the panel's batches through `SetDrawnBy`.
 */
#include "toolkit/widgets/ui_widget.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "toolkit/layout/ui_layout_pass.h"
#include "toolkit/panels/ui_batcher.h"
#include "toolkit/panels/ui_panel.h"
#include "toolkit/ui_space.h"

namespace skiff {
namespace {

int ToSize(double length) { return std::clamp(ToInt(std::round(length)), 0, UIWidget::kMaxSize); }

}  // namespace

void UIWidget::SetDimensions(int width, int height) {
  width = ToSize(width);
  height = ToSize(height);
  // The source side wins: at a ratio of 1.5, a width of 300 gives a height of 200 whatever was
  // passed. When free, the size sets the ratio instead, and a zero side leaves the last one.
  if (keepAspectRatio == AspectRatioSource::BasedOnWidth) {
    height = ToSize(float(width) / aspect_ratio_);
  } else if (keepAspectRatio == AspectRatioSource::BasedOnHeight) {
    width = ToSize(float(height) * aspect_ratio_);
  } else if (width > 0 && height > 0) {
    aspect_ratio_ = float(width) / float(height);
  }
  if (width == width_ && height == height_) return;

  width_ = width;
  height_ = height;
  ResizeCollider();
  MarkAsChanged();
  OnResized();
}

void UIWidget::SetRect(float x, float y, float width, float height) {
  PlaceInParent({x, y, width, height});
}

Rect UIWidget::local_rect() const {
  Vector2 size(width_, height_);
  return RectAt(-size * pivot_offset(), size);
}

void UIWidget::PlaceInParent(Rect rect) {
  MoveTo(transform(), PointOf(rect, pivot_offset()));
  SetDimensions(ToSize(rect.width), ToSize(rect.height));
}

Rect UIWidget::RectInParent() const {
  Rect rect = local_rect();
  return RectAt(MinOf(rect) + Vector2(transform().local_position()), SizeOf(rect));
}

void UIWidget::SetAspectRatio(float ratio) {
  if (!(ratio > 0)) return;
  aspect_ratio_ = ratio;
  if (keepAspectRatio != AspectRatioSource::Free) SetDimensions(width_, height_);
}

void UIWidget::SetPivot(Pivot pivot) {
  if (pivot == pivot_) return;
  pivot_ = pivot;
  ResizeCollider();
  MarkAsChanged();
}

void UIWidget::SetPivotInPlace(Pivot pivot) {
  Transform& own = transform();
  // The current pivot sits at the local origin, so this is the way to the new one: a width of 100
  // going from offset 0.5 to 0 gives x = -50. It must be taken before `SetPivot`, which moves the
  // rectangle.
  Vector3 shift(PointOf(local_rect(), PivotOffset(pivot)), 0);
  own.SetLocalPosition(own.local_position() + own.local_rotation() * (shift * own.local_scale()));
  SetPivot(pivot);
}

void UIWidget::SetColor(Color color) {
  SetAlpha(color.a);
  // With the alpha made equal, the comparison sees only red, green and blue; a new alpha needs no
  // refill, as `Refresh` multiplies it in.
  color.a = color_.a;
  if (color == color_) return;
  color_ = color;
  MarkAsChanged();
}

void UIWidget::SetAlpha(float alpha) { color_.a = std::clamp(alpha, 0.0f, 1.0f); }

void UIWidget::SetDepth(int depth) {
  if (depth == depth_) return;
  depth_ = depth;
  // Having left, the widget joins its panel anew in the next `Refresh`, which invalidates the
  // batches.
  SetDrawnBy(nullptr);
}

int64_t UIWidget::raycast_depth() const {
  // Panel depths reach into the millions; this keeps the sum exact as a script's number.
  constexpr int kDepthsPerPanel = 1 << 20;
  const UIPanel* owner = panel();
  // Panel depth 2 and widget depth -5 give 2 * 1048576 - 5 = 2097147. The clamp keeps a widget's
  // depth from reaching into the next panel's range.
  return int64_t(owner ? owner->depth() : 0) * kDepthsPerPanel +
         std::clamp(depth_, -kDepthsPerPanel / 2, kDepthsPerPanel / 2 - 1);
}

void UIWidget::ReleaseGeometry() {
  SetDrawnBy(nullptr);
  for (auto& part : parts_) UIGeometry::Recycle(std::move(part));
  parts_.clear();
  filled_ = 0;
  changed_ = true;
}

UIGeometry& UIWidget::AddGeometry(Material* material, Texture* texture) {
  if (filled_ == parts_.size()) parts_.push_back(UIGeometry::Get());
  UIGeometry& part = *parts_[filled_++];
  part.Clear();
  part.material = material;
  part.texture = texture;
  part.premultiplied = false;
  return part;
}

void UIWidget::OnDisable() {
  SetDrawnBy(nullptr);
  UIRect::OnDisable();
}

void UIWidget::OnDestroy() { ReleaseGeometry(); }

void UIWidget::Refresh() {
  Guarded([this] {
    if (keepAspectRatio != AspectRatioSource::Free) SetDimensions(width_, height_);
    OnLayout();
  });
  if (!active()) return;
  if (object().components().size() != components_seen_) ResizeCollider();

  Color shade = shade_;
  shade.a *= final_alpha();
  // A widget too faint to see is not filled and stays marked, so the fill happens once it shows.
  bool redraw = changed_ && shade.a >= kFaintest;
  if (redraw) Fill();

  // The fill may have run a script.
  UIPanel* owner = active() && shade.a >= kFaintest ? panel() : nullptr;
  bool joined = owner != drawn_by_.get();
  if (joined) SetDrawnBy(owner);
  if (!owner) return;

  // `|=` evaluates its right side even when `redraw` is already true, so the stored matrix and
  // shade are both brought up to date.
  redraw |= FollowTransform(*owner, joined);
  redraw |= std::exchange(drawn_shade_, shade) != shade;
  if (redraw) owner->batcher().Redraw(*this);
  UILayoutPass::Instance().drawn_.push_back(this);
}

void UIWidget::Fill() {
  changed_ = false;
  filled_ = 0;
  Guarded([this] { OnFill(); });

  // The batcher relies on whole quads, and on there being some.
  size_t kept = 0;
  for (size_t i = 0; i < filled_; ++i) {
    UIGeometry& part = *parts_[i];
    // Trims to the shortest of the three lists and then to whole quads: with 10, 9 and 12 entries,
    // 8 vertices stay.
    part.verts.resize(std::min({part.verts.size(), part.uvs.size(), part.cols.size()}) / 4 * 4);
    // Empty parts are swapped to the back and the rest keep their order; the buffers stay for
    // later `AddGeometry` calls.
    if (!part.verts.empty()) std::swap(parts_[kept++], parts_[i]);
  }
  filled_ = kept;
}

void UIWidget::SetDrawnBy(UIPanel* panel) {
  if (drawn_by_ && !pieces_.empty()) drawn_by_->batcher().Invalidate();
  pieces_.clear();
  drawn_by_ = panel;
  if (panel && filled_ > 0) panel->batcher().Invalidate();
}

// True when it has moved within the panel, which scrolling the panel does not do.
bool UIWidget::FollowTransform(const UIPanel& panel, bool force) {
  uint32_t version = transform().version();
  if (std::exchange(transform_version_, version) == version && !force) return false;
  Matrix4 to_panel = SpaceToSpace(transform(), &panel.transform());
  return std::exchange(to_panel_, to_panel) != to_panel;
}

void UIWidget::ResizeCollider() {
  components_seen_ = object().components().size();
  if (!autoResizeBoxCollider) return;

  Vector2 size(width_, height_);
  Vector2 center = size * (0.5f - pivot_offset());
  if (auto* box = object().GetComponent<BoxCollider>()) {
    box->SetCenter({center, 0});
    box->SetSize({size, 0});
  } else if (auto* flat = object().GetComponent<BoxCollider2D>()) {
    flat->SetOffset(center);
    flat->SetSize(size);
  }
}

}  // namespace skiff
