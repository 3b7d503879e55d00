#include "ui/render_queue/ui_render_queue_proxy.h"

#include "toolkit/widgets/ui_texture.h"

namespace skiff {

void UIRenderQueueProxy::ResetDepth() {
  auto* widget = object().GetComponent<UITexture>();
  if (!widget) {
    widget = &object().AddComponent<UITexture>();
    // A material of its own keeps it out of its neighbours' draw calls.
    if (!material_) material_ = &Create<Material>(Shader::Find("Unlit/Transparent Colored"));
    widget->SetMaterial(material_);
    widget->SetMainTexture(&Texture::TransparentBlack());
  }
  widget->onRender = [self = Ref(this)](Material& drawn) {
    if (self && drawn.render_queue() != self->renderQ) self->UpdateRenderQ(drawn.render_queue());
  };
  widget->SetDepth(depth_);
}

void UIRenderQueueProxy::UpdateRenderQ(int queue) {
  renderQ = queue;
  ApplyRenderQueue(queue);
}

}  // namespace skiff
