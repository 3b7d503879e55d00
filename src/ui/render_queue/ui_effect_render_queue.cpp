#include "ui/render_queue/ui_effect_render_queue.h"

namespace skiff {

void UIEffectRenderQueue::Setup(int depth) {
  depth_ = depth;
  materials_.Gather(object());
  if (materials_.empty()) return;
  ResetDepth();
  RecalculateEffectRegion();
}

void UIEffectRenderQueue::RecalculateEffectRegion() {
  // Effects are made to fit a range whose bottom edge is a little too high.
  constexpr float kBottomFactor = 2.2f;
  if (!needClip) return materials_.Unclip();
  materials_.ClipTo(object().GetComponentInParents<UIPanel>(), kBottomFactor);
}

void UIEffectRenderQueue::OnDestroy() {
  materials_.Release();
  UIRenderQueueProxy::OnDestroy();
}

}  // namespace skiff
