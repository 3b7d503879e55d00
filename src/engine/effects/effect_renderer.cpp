/*
 * Builds an effect's mesh anew on each call of `MeshFor`, from the quads that `AddQuads` puts in.
 * One mesh object is made at first need, refilled from then on, and destroyed with the renderer.
 */
#include "engine/effects/effect_renderer.h"

#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace skiff {

void EffectRenderer::OnDestroy() {
  Destroy(mesh_);
  Renderer::OnDestroy();
}

Mesh* EffectRenderer::MeshFor(const Camera* camera) {
  // One that has never woken would not get to destroy its mesh.
  if (!active()) return nullptr;
  // A call without a camera uses the rotation of the last one given.
  if (camera) view_ = camera->transform().rotation();
  if (!mesh_) mesh_ = &Create<Mesh>();

  MeshData& mesh = mesh_->Edit();
  mesh.Clear();
  size_t quads = QuadCapacity();
  // A quad has four corners and, as two triangles, six indices.
  mesh.positions.reserve(4 * quads);
  mesh.uvs.reserve(4 * quads);
  mesh.colors.reserve(4 * quads);
  mesh.sub_meshes[0].reserve(6 * quads);

  AddQuads(mesh, view_);
  mesh.IndexQuads();
  return mesh.positions.empty() ? nullptr : mesh_.get();
}

}  // namespace skiff
