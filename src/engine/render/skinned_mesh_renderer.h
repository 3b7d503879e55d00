// Draws a mesh whose vertices follow bones. Without bones or skin weights it draws the mesh as it
// is, at its object's place.
#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/transform.h"

namespace skiff {

class SkinnedMeshRenderer final : public Renderer {
 public:
  Ref<Mesh> shared_mesh;
  // One for each bind pose of the mesh. The vertices of a missing one stay with the object.
  std::vector<Ref<Transform>> bones;

 protected:
  Mesh* MeshFor(const Camera* camera) override;
  void OnDestroy() override;

 private:
  // False when the bones stand as they did.
  bool UpdatePose(const MeshData& source);

  Ref<Mesh> posed_;
  std::vector<Matrix4> pose_;  // for each bone: from the mesh at rest to the mesh as posed
  Handle source_;
  uint32_t source_version_ = 0;
};

}  // namespace skiff
