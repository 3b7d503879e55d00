// Draws a mesh at its object's place.
#pragma once

#include "engine/render/renderer.h"

namespace skiff {

class MeshRenderer : public Renderer {
 public:
  Ref<Mesh> mesh;

 protected:
  Mesh* MeshFor(const Camera*) override { return mesh; }
};

}  // namespace skiff
