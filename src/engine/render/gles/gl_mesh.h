// A mesh as the device holds it.
#pragma once

#include <vector>

#include "engine/render/gles/gl_name.h"
#include "engine/render/mesh.h"

namespace skiff {

class GlMesh {
 public:
  // Uploads the mesh first when it has changed. It must be valid and have that sub-mesh.
  void Draw(const Mesh& mesh, int sub_mesh);

 private:
  void UploadVertices(const MeshData& mesh);
  void UploadIndices(const MeshData& mesh);

  GlVertexArrayName layout_;
  GlBufferName vertices_;
  GlBufferName indices_;
  std::vector<size_t> sub_mesh_offsets_;
  uint32_t version_ = 0;
};

}  // namespace skiff
