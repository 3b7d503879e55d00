#include "ui/render_queue/ui_effect_render_queue_sync.h"

#include "toolkit/text/ui_label.h"
#include "toolkit/widgets/ui_basic_sprite.h"

namespace skiff {

void UIEffectRenderQueueSync::OnEnable() {
  materials_.Gather(object());
  renderQ = 0;  // these may be renderers that never got it
  UIWidget* widget = object().GetComponentInParents<UIWidget>();
  widget_ = widget;
  if (dynamic_cast<UIBasicSprite*>(widget) || dynamic_cast<UILabel*>(widget)) {
    widget->onRender = [self = Ref(this)](Material& drawn) {
      if (self) self->OnRenderWidget(drawn);
    };
  } else if (widget) {
    StartRoutine(TakePanelQueue());
  } else {
    UpdateRenderQ(DEFAULT_RENDERQ);
  }

  if (!needClip) return materials_.Unclip();
  materials_.ClipTo(UIPanel::Find(transform()));
}

void UIEffectRenderQueueSync::OnDisable() {
  if (widget_) widget_->onRender = nullptr;
  widget_ = nullptr;
}

void UIEffectRenderQueueSync::OnRenderWidget(const Material& drawn) {
  int queue = ToInt(double(drawn.render_queue()) + additiveQueue);
  if (queue != renderQ) UpdateRenderQ(queue);
}

// A widget that draws nothing has no queue, and its panel has one only after a layout pass.
Routine UIEffectRenderQueueSync::TakePanelQueue() {
  co_await NextFrame();
  if (const UIPanel* panel = widget_ ? widget_->panel() : nullptr) {
    UpdateRenderQ(panel->startingRenderQueue);
  }
}

void UIEffectRenderQueueSync::UpdateRenderQ(int queue) {
  renderQ = queue;
  materials_.SetRenderQueue(queue);
}

}  // namespace skiff
