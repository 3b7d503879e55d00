/*
 * Makes each draw call with a mesh and material of its own, then readies it on every Show by
 * copying the widgets' material and laying the batch's texture, clipping and queue over it. The
 * panel given to New supplies the layer and the matrix that places the mesh.
 */
#include "toolkit/panels/ui_draw_call.h"

#include "engine/base/slot.h"
#include "engine/scene/scenes.h"
#include "toolkit/panels/ui_panel.h"
#include "toolkit/ui_space.h"

namespace skiff {
namespace {

constexpr std::string_view kPlainShader = "Unlit/Transparent Colored";

struct DrawCallAssets {
  Ref<Material> plain_material;
};

Material& PlainMaterial() {
  Ref<Material>& plain = Slot<DrawCallAssets>().plain_material;
  // Made on first use, and again should the shared material have been destroyed.
  if (!plain) plain = &Create<Material>(Shader::Find(kPlainShader));
  return *plain;
}

}  // namespace

UIDrawCall& UIDrawCall::New(UIPanel& panel) {
  UIDrawCall& call = NewKeptComponent<UIDrawCall>("_UIDrawCall");
  call.panel_ = &panel;
  call.mesh_ = &Create<Mesh>();
  call.material_ = &Create<Material>();
  call.SetMaterial(call.material_);
  return call;
}

void UIDrawCall::Show(const UIBatchKey& key, const UIClip& clip, int render_queue) {
  auto* source = static_cast<Material*>(Resolve(key.material));
  auto* texture = static_cast<Texture*>(Resolve(key.texture));
  // Drawing nothing is better than the white boxes that an unloaded atlas would leave.
  bool unloaded = !texture && key.texture != Handle();
  SetEnabled(!unloaded);
  if (object().layer() != panel_->object().layer()) object().SetLayer(panel_->object().layer());

  // The copy has to come first: it would overwrite the texture, clip values and queue set below.
  material_->CopyFrom(source ? *source : PlainMaterial());
  if (texture) material_->SetMainTexture(texture);
  material_->SetVector("_ClipRect", {MinOf(clip.rect), MaxOf(clip.rect)});
  material_->SetVector("_ClipSoftness", {clip.softness, 0, 0});
  material_->SetRenderQueue(render_queue);
}

Matrix4 UIDrawCall::MeshToWorld() const {
  return panel_ ? panel_->transform().local_to_world() : Matrix4(1);
}

void UIDrawCall::OnDestroy() {
  // Both were created for this call alone, so they end with it.
  DestroyNow(mesh_);
  DestroyNow(material_);
  Renderer::OnDestroy();
}

}  // namespace skiff
