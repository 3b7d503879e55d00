/*
 * Keeps a panel's clip region and offset, and hands the drawing of its widgets to its batcher.
 * Every change of the region or offset goes through a setter that stores first and calls
 * onClipMove only if the value differs. Enabling lists the panel with the layout pass, and
 * disabling takes it off and hides its draw calls.
 */
#include "toolkit/panels/ui_panel.h"

#include <algorithm>

#include "toolkit/layout/ui_layout_pass.h"
#include "toolkit/panels/ui_batcher.h"
#include "toolkit/ui_space.h"
#include "toolkit/widgets/ui_widget.h"

namespace skiff {

UIPanel::UIPanel() : batcher_(std::make_unique<UIBatcher>(*this)) {}

UIPanel::~UIPanel() = default;

UIPanel* UIPanel::Find(const Transform& transform) {
  for (const Transform* at = &transform; at; at = at->parent()) {
    UIPanel* panel = at->object().GetComponent<UIPanel>();
    // A disabled or dying panel doesn't end the search, which goes on to the panels above it.
    if (panel && panel->enabled() && !panel->dying()) return panel;
  }
  return nullptr;
}

void UIPanel::RebuildAllPanel() {
  for (UIPanel* panel : UILayoutPass::Instance().panels()) panel->batcher().Invalidate();
}

void UIPanel::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

Rect UIPanel::local_rect() const {
  return clipping == Clipping::None ? ScreenRect(object(), &transform()) : region();
}

Rect UIPanel::region() const {
  Vector2 size(clip_region_.z, clip_region_.w);
  // The stored centre becomes a lowest corner: a region of (0, 0, 300, 200) with an offset of (0,
  // -50) starts at (-150, -150).
  return RectAt(Vector2(clip_region_) + clip_offset_ - size / 2.0f, size);
}

void UIPanel::SetClipRegion(Vector4 region) {
  region = {region.x, region.y, std::max(region.z, 0.0f), std::max(region.w, 0.0f)};
  if (std::exchange(clip_region_, region) != region) ClipMoved();
}

void UIPanel::SetClipOffset(Vector2 offset) {
  if (!IsFinite({offset, 0})) return;
  if (std::exchange(clip_offset_, offset) != offset) ClipMoved();
}

void UIPanel::ClipMoved() {
  // Called through a copy, so the callback may replace or clear onClipMove while it runs.
  if (auto callback = onClipMove) callback(*this);
}

bool UIPanel::IsVisible(Vector3 world_point) const {
  return clipping != Clipping::SoftClip ||
         region().Contains(Vector2(transform().InverseTransformPoint(world_point)));
}

bool UIPanel::IsVisibleThroughParents(Vector3 world_point) const {
  for (const UIPanel* at = this; at; at = at->parent_panel()) {
    if (!at->IsVisible(world_point)) return false;
  }
  return true;
}

int UIPanel::draw_call_count() const { return batcher_->draw_call_count(); }

// Anchors move the region, not the object, whose position is the scroll position.
void UIPanel::PlaceInParent(Rect rect) {
  Rect now = RectInParent();
  if (NearlySame(MinOf(now), MinOf(rect)) && NearlySame(MaxOf(now), MaxOf(rect))) return;
  Vector2 center = PointOf(rect, Vector2(0.5f)) - Vector2(transform().local_position());
  // region() adds the clip offset again, so it is taken off here.
  SetClipRegion({center - clip_offset_, SizeOf(rect)});
}

Rect UIPanel::RectInParent() const {
  return RectAt(MinOf(region()) + Vector2(transform().local_position()), SizeOf(region()));
}

void UIPanel::OnEnable() {
  UIRect::OnEnable();
  UILayoutPass::Instance().panels_.push_back(this);
}

void UIPanel::OnDisable() {
  std::erase(UILayoutPass::Instance().panels_, this);
  batcher_->Hide();
  UIRect::OnDisable();
}

void UIPanel::OnDestroy() {
  for (UIWidget* widget : object().GetComponentsInChildren<UIWidget>(Inactive::Include)) {
    widget->ReleaseGeometry();
  }
  batcher_->Release();
}

}  // namespace skiff
