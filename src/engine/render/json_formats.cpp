// Decodes ".mat", ".mesh" and ".rendertexture" files. Each class's header shows the form.
#include <fmt/core.h>

#include <cmath>

#include "engine/base/log.h"
#include "engine/content/json_asset.h"
#include "engine/reflect/convert.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/render_texture.h"

namespace skiff {
namespace {

using namespace JsonAsset;

// The numbers under `key`, in groups that each make a `T`. None when the key is absent.
template <class T>
std::vector<T> ReadList(const Json& object, const char* key) {
  using Parts = std::array<float, sizeof(T) / sizeof(float)>;
  std::vector<T> list;
  if (!object.contains(key)) return list;
  const Json& numbers = object[key];
  // `Parts` has one float for each float in a `T`, so a `Vector3` takes 3 numbers and a list of 6
  // gives two of them. A list of 7 is refused.
  if (!numbers.is_array() || numbers.size() % Parts().size() != 0) {
    throw FormatError(fmt::format("\"{}\" takes numbers in groups of {}", key, Parts().size()));
  }
  // The inner loop moves the iterator on. It cannot run past the end, because the size is a
  // multiple of the group.
  for (auto number = numbers.begin(); number != numbers.end();) {
    Parts parts;
    for (float& part : parts) part = FromValue<float>(ToValue(number++->get<double>()));
    // Copies the floats straight into the new element, so `T` must consist of nothing but floats,
    // in the order of the file.
    std::memcpy(static_cast<void*>(&list.emplace_back()), parts.data(), sizeof parts);
  }
  return list;
}

template <class T>
std::vector<T> ReadVertexList(const Json& object, const char* key, size_t vertex_count) {
  std::vector<T> list = ReadList<T>(object, key);
  // An empty list passes, whether the key is absent or its array is empty: the mesh then goes
  // without that attribute.
  if (!list.empty() && list.size() != vertex_count) {
    throw FormatError(fmt::format("\"{}\" does not have one entry for each vertex", key));
  }
  return list;
}

MeshData ReadPrimitive(const Json& json) {
  MeshData mesh =
      MakePrimitive(FromValue<PrimitiveType>(ToValue(json["primitive"].get<std::string>())));
  // The loop is a way to make the key optional: it takes no turn when "size" is absent.
  for (Vector3 size : ReadList<Vector3>(json, "size")) {
    for (Vector3& position : mesh.positions) position *= size;
    // Normals scale by the inverse of the size. Multiplying by the other two sides gives the same
    // direction without dividing by a side of 0. For a size of (2, 1, 1) the stretch is (1, 2, 2),
    // and a normal along (1, 1, 0) turns to (1, 2, 0) before it is normalized.
    Vector3 stretch(size.y * size.z, size.x * size.z, size.x * size.y);
    for (Vector3& normal : mesh.normals) normal = Normalized(normal * stretch);
  }
  // Comes after the size, so that the centre is not scaled with it.
  for (Vector3 center : ReadList<Vector3>(json, "center")) {
    for (Vector3& position : mesh.positions) position += center;
  }
  return mesh;
}

std::vector<BoneWeights> ReadSkin(const Json& json, size_t vertex_count) {
  auto indices = ReadVertexList<Vector4>(json, "boneIndices", vertex_count);
  auto weights = ReadVertexList<std::array<float, 4>>(json, "boneWeights", vertex_count);
  // Each list is either empty or has one entry for each vertex, so a difference means that only
  // one was given.
  if (indices.size() != weights.size()) {
    throw FormatError("\"boneIndices\" and \"boneWeights\" go together");
  }
  std::vector<BoneWeights> skin;
  for (const Vector4& bones : indices) {
    // `skin.size()` is read before the entry is added, so it is the index of the current vertex.
    skin.push_back(
        {{ToInt(bones.x), ToInt(bones.y), ToInt(bones.z), ToInt(bones.w)}, weights[skin.size()]});
  }
  return skin;
}

MeshData ReadVertices(const Json& json) {
  MeshData mesh;
  // Read first, because its length is what the other lists and the indices are checked against.
  mesh.positions = ReadList<Vector3>(json, "positions");
  size_t count = mesh.positions.size();
  mesh.uvs = ReadVertexList<Vector2>(json, "uvs", count);
  mesh.colors = ReadVertexList<Color>(json, "colors", count);
  mesh.normals = ReadVertexList<Vector3>(json, "normals", count);
  mesh.lightmap_uvs = ReadVertexList<Vector2>(json, "lightmapUvs", count);
  mesh.skin = ReadSkin(json, count);
  mesh.bind_poses = ReadList<Matrix4>(json, "bindPoses");

  // Drops whatever a new `MeshData` starts with, so that the file's first sub-mesh gets index 0.
  mesh.sub_meshes.clear();
  // Unlike the vertex attributes, "subMeshes" is required: `at` throws without it.
  for (const Json& triangles : json.at("subMeshes")) {
    if (!triangles.is_array() || triangles.size() % 3 != 0) {
      throw FormatError("a sub-mesh takes indices in groups of 3");
    }
    auto& indices = mesh.sub_meshes.emplace_back();
    for (const Json& index : triangles) {
      // Refuses -1 and 1.0 as well as an index past the end: with 4 vertices the highest is 3. The
      // comparison uses 64 bits because 4294967296 would become 0 in the 32 bits below, and pass.
      if (!index.is_number_unsigned() || index.get<uint64_t>() >= count) {
        throw FormatError("a sub-mesh has an index that is not that of a vertex");
      }
      indices.push_back(index.get<uint32_t>());
    }
  }
  // Needs the sub-meshes filled in, since normals are worked out from triangles.
  if (mesh.normals.empty()) mesh.RecalculateNormals();
  return mesh;
}

Object& DecodeMesh(const AssetFile& file) {
  Json json = ParseObject(file.bytes,
                          {"primitive", "size", "center", "positions", "uvs", "colors", "normals",
                           "lightmapUvs", "subMeshes", "boneIndices", "boneWeights", "bindPoses"});
  // "primitive" wins: vertex lists beside it are not read. The mesh is created only once its data
  // has been read without an error.
  return Create<Mesh>(json.contains("primitive") ? ReadPrimitive(json) : ReadVertices(json));
}

Shader* ReadShader(const AssetFile& file, const Json& json) {
  if (!json.is_string()) return Referred<Shader>(file, json, "shader");
  auto name = json.get<std::string>();
  Shader* shader = Shader::Find(name);
  // An unknown name is no reason to refuse the file. The material is still made, without a shader.
  if (!shader) Log::Error(fmt::format("{}: there is no shader named \"{}\"", file.path, name));
  return shader;
}

Texture* ReadTexture(const AssetFile& file, const Json& json) {
  auto* texture = Referred<Texture>(file, json, "texture");
  if (texture && json.contains("wrapMode")) {
    // Sets the mode on the texture itself, so it also changes for other materials that use the
    // same texture.
    texture->wrap_mode = FromValue<TextureWrapMode>(ToValue(json["wrapMode"].get<std::string>()));
  }
  return texture;
}

void ReadProperty(const AssetFile& file, const std::string& name, const Json& json,
                  Material& material) {
  if (json.is_object()) {
    material.SetTexture(name, ReadTexture(file, json));
  } else if (json.is_string()) {
    material.SetColor(name, FromValue<Color>(ToValue(json.get<std::string>())));
  } else if (json.is_number() || (json.is_array() && json.size() <= 4)) {
    // Iterating over a single JSON number gives that number once, so 0.5 is handled like [0.5].
    // Parts that the file leaves out keep their present value: [4, 4] for a "_MainTex_ST" not set
    // before gives (4, 4, 0, 0).
    Vector4 value = material.GetVector(name);
    int part = 0;
    for (const Json& number : json) value[part++] = FromValue<float>(ToValue(number.get<double>()));
    material.SetVector(name, value);
  } else {
    throw FormatError(fmt::format("\"{}\" is not a number, vector, colour or texture", name));
  }
}

Object& DecodeMaterial(const AssetFile& file) {
  Json json = ParseObject(file.bytes, {"shader", "renderQueue", "properties"});
  Material read(ReadShader(file, json.at("shader")));
  // Without the key this is -1, which leaves the queue to the shader.
  read.SetRenderQueue(ToInt(json.value("renderQueue", -1.0)));
  // A missing "properties" becomes null here, and the loop takes no turn. The order of the keys is
  // free, as a texture and its "_ST" each leave the other's value alone.
  for (const auto& property : json["properties"].items()) {
    ReadProperty(file, property.key(), property.value(), read);
  }
  // Made last, so that a damaged file leaves nothing behind.
  Material& material = Create<Material>();
  // The name that `read` took from its shader is not carried over.
  material.CopyFrom(read);
  return material;
}

Object& DecodeRenderTexture(const AssetFile& file) {
  Json json = ParseObject(file.bytes, {"width", "height"});
  return Create<RenderTexture>(ToInt(json.at("width")), ToInt(json.at("height")));
}

// Nothing below names these three constants; constructing them is what ties each extension to its
// decoder.
const AssetFormat kRenderTextureFormat({".rendertexture"}, DecodeRenderTexture);
const AssetFormat kMeshFormat({".mesh"}, DecodeMesh);
const AssetFormat kMaterialFormat({".mat"}, DecodeMaterial);

}  // namespace
}  // namespace skiff
