// The base of the renderers that make their own quads, in the world, for each camera anew.
#pragma once

#include "engine/render/renderer.h"

namespace skiff {

class EffectRenderer : public Renderer {
 protected:
  // Adds four positions, texture coordinates and colours for each quad to the emptied `mesh`.
  // `view` is the rotation of the camera.
  virtual void AddQuads(MeshData& mesh, Quaternion view) = 0;
  // The most that `AddQuads` adds, so that the mesh need not grow from frame to frame.
  virtual size_t QuadCapacity() const = 0;

  void OnDestroy() override;

 private:
  Mesh* MeshFor(const Camera* camera) final;
  Matrix4 MeshToWorld() const final { return Matrix4(1); }

  Ref<Mesh> mesh_;
  Quaternion view_{1, 0, 0, 0};
};

}  // namespace skiff
