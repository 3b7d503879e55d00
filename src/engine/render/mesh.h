// Triangles to draw: what a ".mesh" file becomes. That is JSON, and either names a primitive or
// lists the numbers of each vertex in a row. Without normals, they are worked out.
//
//   {"primitive": "Box", "size": [2, 1, 2], "center": [0, 0.5, 0]}
//
//   {"positions": [0, 0, 0,  0, 1, 0,  1, 0, 0], "uvs": [0, 0,  0, 1,  1, 0],
//    "subMeshes": [[0, 1, 2]]}
//
// Further lists are "normals", "colors" (4 numbers a vertex) and "lightmapUvs", and for skinning
// "boneIndices" and "boneWeights" (4 each) and "bindPoses" (16 a bone, column by column).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/bounds.h"
#include "engine/scene/object.h"

namespace skiff {

struct BoneWeights {
  std::array<int, 4> bones = {};
  std::array<float, 4> weights = {};
};

// A list of vertex values counts only when it is as long as `positions`. Without colours the
// vertices are white.
struct MeshData {
  // Empties every list and leaves one empty sub-mesh, but keeps the memory for the next filling.
  void Clear();
  // Makes the only sub-mesh out of each four vertices in turn, as triangles 0 1 2 and 2 3 0.
  void IndexQuads();
  // Each vertex gets the average normal of its triangles.
  void RecalculateNormals();

  std::vector<Vector3> positions;
  std::vector<Vector2> uvs;
  std::vector<Color> colors;
  std::vector<Vector3> normals;
  std::vector<Vector2> lightmap_uvs;  // else `uvs` serve

  // Three indices a triangle, clockwise from the front. Each sub-mesh takes one material.
  std::vector<std::vector<uint32_t>> sub_meshes = {{}};

  std::vector<BoneWeights> skin;
  std::vector<Matrix4> bind_poses;  // for each bone: from the mesh's space to the bone's
};

class Mesh final : public Object {
 public:
  explicit Mesh(MeshData data = {}) : data_(std::move(data)) {}

  const MeshData& data() const { return data_; }
  // For changing the mesh now: call it again for a later change.
  MeshData& Edit() {
    ++version_;
    return data_;
  }
  uint32_t version() const { return version_; }

  int vertex_count() const { return int(data_.positions.size()); }
  int sub_mesh_count() const { return int(data_.sub_meshes.size()); }
  // Drops sub-meshes from the end, or adds empty ones. Throws outside 0..1024.
  void SetSubMeshCount(int count);

  const Bounds& bounds() const;
  // False when an index lies beyond the vertices. That is logged, and the mesh is not drawn.
  bool IsValid() const;

 private:
  MeshData data_;
  uint32_t version_ = 1;

  mutable Bounds bounds_;
  mutable uint32_t bounds_version_ = 0;
  mutable uint32_t checked_version_ = 0;
  mutable bool valid_ = true;
};

}  // namespace skiff
