// One batch of a panel's quads: a mesh in the panel's local space and a material of its own, which
// follows the widgets' material but has the batch's texture, clipping and render queue. It sits on
// an object outside the UI, where those who walk a UI hierarchy never meet it.
#pragma once

#include "engine/render/renderer.h"

namespace skiff {

class UIPanel;

// What quads must share to be drawn together.
struct UIBatchKey {
  Handle material;
  Handle texture;

  bool operator==(const UIBatchKey&) const = default;
};

struct UIClip {
  Rect rect;
  Vector2 softness;
};

class UIDrawCall final : public Renderer {
 public:
  static UIDrawCall& New(UIPanel& panel);

  MeshData& EditMesh() { return mesh_->Edit(); }
  // False once a script has destroyed a part of it.
  bool intact() const { return mesh_ && material_; }
  Material* material() const { return material_; }

  // Readies it for this frame.
  void Show(const UIBatchKey& key, const UIClip& clip, int render_queue);

 private:
  Mesh* MeshFor(const Camera*) override { return mesh_; }
  Matrix4 MeshToWorld() const override;
  void OnDestroy() override;

  Ref<UIPanel> panel_;
  Ref<Mesh> mesh_;
  Ref<Material> material_;
};

}  // namespace skiff
