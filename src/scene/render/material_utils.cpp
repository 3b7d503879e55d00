/*
 * Adds, removes, collects and sets materials on renderers. Functions that change a renderer's list
 * build a new list and hand it over whole through `SetMaterials`. `AddSkinnedMaterial` and
 * `DelSkinnedMaterial` form a pair: for a mesh of several sub-meshes they also change the sub-mesh
 * count of the shared mesh, which affects the other renderers that use it, so both need the same
 * original count.
 */
#include "scene/render/material_utils.h"

#include <stdexcept>
#include <unordered_set>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/scene_object.h"

namespace skiff::Utils {
namespace {

Mesh& SharedMeshOf(SkinnedMeshRenderer& renderer) {
  if (!renderer.shared_mesh) throw std::invalid_argument(renderer.name() + " has no mesh");
  return *renderer.shared_mesh;
}

// Appends one more round of the base sub-meshes. With 2 base ones, a mesh of 2 grows to 4, and
// entries 2 and 3 become copies of 0 and 1. The count is raised first because the loop runs to the
// new size; repeats from earlier rounds are just written again with the same content.
void RepeatSubMeshes(Mesh& mesh, int origin_count) {
  mesh.SetSubMeshCount(mesh.sub_mesh_count() + origin_count);
  auto& sub_meshes = mesh.Edit().sub_meshes;
  for (size_t i = origin_count; i < sub_meshes.size(); ++i) {
    sub_meshes[i] = sub_meshes[i % origin_count];
  }
}

}  // namespace

Material& RenderAddMat(Renderer& rend, Material& mat) {
  Renderer::Materials materials = rend.shared_materials();
  materials.push_back(&mat);
  rend.SetMaterials(std::move(materials));
  // The caller gets the renderer's instance, so changes to it are meant for this renderer and not
  // for `mat`.
  return *rend.OwnMaterials().back();
}

std::optional<Renderer::Materials> RenderResizeMatCnt(Renderer& rend, int cnt) {
  if (cnt < 0) throw std::invalid_argument("the number of materials cannot be negative");
  if (rend.shared_materials().size() <= size_t(cnt)) return std::nullopt;
  const Renderer::Materials& all = rend.OwnMaterials();
  // Copied out before `SetMaterials`, as `all` refers to the renderer's own list. Of 5 materials
  // with a `cnt` of 2, the last 3 are returned, and they are not destroyed here.
  Renderer::Materials removed(all.begin() + cnt, all.end());
  rend.SetMaterials(Renderer::Materials(all.begin(), all.begin() + cnt));
  return removed;
}

std::vector<Material*> GetMaterials(const std::vector<SceneObject*>& objects) {
  std::vector<Material*> found;
  std::unordered_set<Material*> seen;
  for (SceneObject* object : objects) {
    for (Renderer* renderer : object->GetComponentsInChildren<Renderer>(Inactive::Include)) {
      for (Material* material : renderer->OwnMaterials()) {
        // `insert` reports whether the material is new, which keeps the result in the order of
        // first appearance and without repeats.
        if (material && seen.insert(material).second) found.push_back(material);
      }
    }
  }
  return found;
}

void SetMaterialFloat(SceneObject& obj, std::string_view key, float value) {
  if (!obj.active()) return;
  for (Renderer* renderer : obj.GetComponentsInChildren<Renderer>()) {
    for (Material* material : renderer->OwnMaterials()) {
      if (material) material->SetFloat(key, value);
    }
  }
}

// A part of the name is enough here, whereas `DelSkinnedMaterial` compares the whole name.
Material* TryGetSkinnedMaterial(SkinnedMeshRenderer& renderer, std::string_view material_name) {
  for (Material* material : renderer.OwnMaterials()) {
    if (material && Contains(material->name(), material_name)) return material;
  }
  return nullptr;
}

void AddSkinnedMaterial(SkinnedMeshRenderer& renderer, Material& material,
                        int origin_sub_mesh_count) {
  Renderer::Materials materials = renderer.shared_materials();
  if (origin_sub_mesh_count > 1) {
    Mesh& mesh = SharedMeshOf(renderer);
    if (origin_sub_mesh_count > mesh.sub_mesh_count()) {
      throw std::invalid_argument("the mesh does not have that many sub-meshes");
    }
    // Repeats the sub-meshes only when the materials already fill them. For a first renderer with
    // 2 materials on 2 sub-meshes, the mesh grows to 4. A second renderer of that mesh, still with
    // 2 materials, finds 4 and uses the repeats that are there.
    if (int(materials.size()) >= mesh.sub_mesh_count()) {
      RepeatSubMeshes(mesh, origin_sub_mesh_count);
    }
    // The new slots are empty, and the loop below puts the one material into them, one for each
    // base sub-mesh.
    materials.resize(materials.size() + origin_sub_mesh_count);
    for (Ref<Material>& slot : materials) {
      if (!slot) slot = &material;
    }
  } else if (origin_sub_mesh_count == 1) {
    materials.push_back(&material);
  } else {
    throw std::invalid_argument("a mesh has at least one sub-mesh");
  }
  renderer.SetMaterials(std::move(materials));
}

void DelSkinnedMaterial(SkinnedMeshRenderer& renderer, std::string_view material_name,
                        int origin_sub_mesh_count) {
  // Fetched before the loop, so that a missing mesh throws while no material has been destroyed
  // yet.
  Mesh* mesh = origin_sub_mesh_count >= 2 ? &SharedMeshOf(renderer) : nullptr;
  Renderer::Materials kept;
  for (Material* material : renderer.OwnMaterials()) {
    // The markers for instances are removed before comparing: "Glow(Instance)" matches "Glow", but
    // "GlowRed" does not. Empty slots are kept, so the other materials stay in their order.
    if (material && ReplaceAll(ReplaceAll(material->name(), "(Instance)", ""), "(Clone)", "") ==
                        material_name) {
      Destroy(material);
    } else {
      kept.push_back(material);
    }
  }
  renderer.SetMaterials(std::move(kept));
  if (!mesh) return;

  // Another renderer of the mesh may have taken the repeats away already. The base ones stay.
  int reduced = mesh->sub_mesh_count() - origin_sub_mesh_count;
  // From 4 with 2 base sub-meshes the count goes back to 2. If it is 2 already, the result would
  // be 0, so the mesh is left as it is.
  if (reduced < origin_sub_mesh_count) return Log::Error("subMeshCount < originSubMeshCount");
  mesh->SetSubMeshCount(reduced);
}

}  // namespace skiff::Utils
