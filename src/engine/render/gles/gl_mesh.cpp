/*
 * Keeps a mesh in OpenGL buffers and draws one sub-mesh at a time. Draw uploads vertices and
 * indices again when the mesh's version differs from the one it holds. The vertex array records
 * the attribute layout and the index buffer, so it has to be bound before either upload. Vertex
 * values lie list after list in one buffer, and the sub-meshes' indices follow one another in a
 * second.
 */
#include "engine/render/gles/gl_mesh.h"

#include "engine/render/gles/shader_source.h"

namespace skiff {
namespace {

// One of a mesh's lists of vertex values.
struct Stream {
  // A list whose length is not the vertex count gets size 0 and is treated as missing. A value of
  // 12 bytes counts as 3 floats.
  template <class T>
  Stream(VertexAttribute attribute, const std::vector<T>& values, size_t vertex_count)
      : attribute(attribute),
        floats_each(sizeof(T) / sizeof(float)),
        data(values.data()),
        size(values.size() == vertex_count ? vertex_count * sizeof(T) : 0) {}

  VertexAttribute attribute;
  GLint floats_each;
  const void* data;
  size_t size;
};

const void* AsPointer(size_t offset) { return reinterpret_cast<const void*>(offset); }

}  // namespace

void GlMesh::Draw(const Mesh& mesh, int sub_mesh) {
  glBindVertexArray(layout_);
  if (version_ != mesh.version()) {
    version_ = mesh.version();
    UploadVertices(mesh.data());
    UploadIndices(mesh.data());
  }
  // What stands in for the lists that the mesh lacks.
  glVertexAttrib4f(kColor, 1, 1, 1, 1);
  // Such constant values belong to the context and not to the vertex array, so they are set for
  // each draw.
  glVertexAttrib3f(kNormal, 0, 0, -1);
  glDrawElements(GL_TRIANGLES, GLsizei(mesh.data().sub_meshes[sub_mesh].size()), GL_UNSIGNED_INT,
                 AsPointer(sub_mesh_offsets_[sub_mesh]));
}

void GlMesh::UploadVertices(const MeshData& mesh) {
  size_t count = mesh.positions.size();
  const Stream streams[] = {{kPosition, mesh.positions, count},
                            {kColor, mesh.colors, count},
                            {kNormal, mesh.normals, count},
                            {kLightmapUv, mesh.lightmap_uvs, count},
                            {kUv, mesh.uvs, count}};
  size_t total = 0;
  for (const Stream& stream : streams) total += stream.size;
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, total, nullptr, GL_DYNAMIC_DRAW);

  size_t offset = 0;
  // Reads `offset` by reference, so it points at the list that is being uploaded.
  auto point = [&](VertexAttribute attribute, GLint floats_each) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, floats_each, GL_FLOAT, GL_FALSE, 0, AsPointer(offset));
  };
  for (const Stream& stream : streams) {
    // The vertex array remembers the previous upload; a list that has since gone would still be
    // read.
    glDisableVertexAttribArray(stream.attribute);
    if (stream.size == 0) continue;
    glBufferSubData(GL_ARRAY_BUFFER, offset, stream.size, stream.data);
    point(stream.attribute, stream.floats_each);
    // Lightmaps fall back on the ordinary coordinates. This works because kUv comes after
    // kLightmapUv in `streams`: the other way round, the disabling above would undo it.
    if (stream.attribute == kUv && mesh.lightmap_uvs.size() != count) point(kLightmapUv, 2);
    offset += stream.size;
  }
}

void GlMesh::UploadIndices(const MeshData& mesh) {
  sub_mesh_offsets_.clear();
  size_t total = 0;
  for (const auto& indices : mesh.sub_meshes) {
    // In bytes: sub-meshes of 6 and 3 indices start at 0 and 24, in a buffer of 36.
    sub_mesh_offsets_.push_back(total);
    total += indices.size() * sizeof(uint32_t);
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, total, nullptr, GL_DYNAMIC_DRAW);
  for (size_t i = 0; i < mesh.sub_meshes.size(); ++i) {
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, sub_mesh_offsets_[i],
                    mesh.sub_meshes[i].size() * sizeof(uint32_t), mesh.sub_meshes[i].data());
  }
}

}  // namespace skiff
