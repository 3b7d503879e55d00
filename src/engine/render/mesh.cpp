/*
 * Fills in vertex and index lists and caches what is costly to derive from them. `Edit()` raises
 * `version_`; `bounds()` and `IsValid()` each keep the version they last looked at and compute
 * again only when it differs.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"

namespace skiff {
namespace {

constexpr int kMaxSubMeshes = 1024;

}  // namespace

void MeshData::Clear() {
  positions.clear();
  uvs.clear();
  colors.clear();
  normals.clear();
  lightmap_uvs.clear();
  sub_meshes.resize(1);
  sub_meshes[0].clear();
  skin.clear();
  bind_poses.clear();
}

void MeshData::IndexQuads() {
  sub_meshes.resize(1);
  // The division drops an incomplete last quad: 10 vertices get 10 / 4 * 6 = 12 indices, and the
  // loop stops after `first` = 4, so it fills exactly those.
  sub_meshes[0].resize(positions.size() / 4 * 6);
  uint32_t* index = sub_meshes[0].data();
  for (uint32_t first = 0; first + 4 <= positions.size(); first += 4) {
    for (uint32_t corner : {0, 1, 2, 2, 3, 0}) *index++ = first + corner;
  }
}

void MeshData::RecalculateNormals() {
  normals.assign(positions.size(), Vector3(0));
  for (const auto& indices : sub_meshes) {
    for (size_t i = 0; i + 3 <= indices.size(); i += 3) {
      uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
      // A triangle with an index beyond the vertices is left out, as it would read past
      // `positions`.
      if (std::max({a, b, c}) >= positions.size()) continue;
      // Not normalized yet: its length grows with the triangle's area, so large triangles count
      // for more in the sum.
      Vector3 normal = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
      for (uint32_t corner : {a, b, c}) normals[corner] += normal;
    }
  }
  for (Vector3& normal : normals) normal = Normalized(normal);
}

void Mesh::SetSubMeshCount(int count) {
  if (count < 0 || count > kMaxSubMeshes) {
    throw std::out_of_range("a mesh has 0 to " + std::to_string(kMaxSubMeshes) + " sub-meshes");
  }
  Edit().sub_meshes.resize(count);
}

const Bounds& Mesh::bounds() const {
  if (bounds_version_ != version_) {
    bounds_version_ = version_;
    bounds_ = Bounds::Around(data_.positions);
  }
  return bounds_;
}

bool Mesh::IsValid() const {
  if (checked_version_ == version_) return valid_;
  // Noting the version here means a bad index is logged once per edit, not at each call.
  checked_version_ = version_;
  valid_ = std::all_of(data_.sub_meshes.begin(), data_.sub_meshes.end(), [&](const auto& indices) {
    return indices.empty() ||
           *std::max_element(indices.begin(), indices.end()) < data_.positions.size();
  });
  if (!valid_) Log::Error("Mesh \"" + name() + "\" has an index beyond its vertices");
  return valid_;
}

}  // namespace skiff
