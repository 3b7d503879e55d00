// The material helpers of `Utils`. They all work on the renderers' own material instances.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/skinned_mesh_renderer.h"

namespace skiff::Utils {

// Gives the renderer's own instance of `mat`.
Material& RenderAddMat(Renderer& rend, Material& mat);
// Keeps the first `cnt` materials and gives the rest; none when there are no more than that.
std::optional<Renderer::Materials> RenderResizeMatCnt(Renderer& rend, int cnt);

// Of every renderer under the objects, inactive ones included; each material once.
std::vector<Material*> GetMaterials(const std::vector<SceneObject*>& objects);
// On the renderers of the active objects under `obj`.
void SetMaterialFloat(SceneObject& obj, std::string_view key, float value);

// The first whose name contains `material_name`.
Material* TryGetSkinnedMaterial(SkinnedMeshRenderer& renderer, std::string_view material_name);
// Adds a material that is drawn once more over the base sub-meshes. When there are several of
// those, the shared mesh repeats them, for every renderer that uses it.
void AddSkinnedMaterial(SkinnedMeshRenderer& renderer, Material& material,
                        int origin_sub_mesh_count);
// Undoes that for the materials of that name, and destroys them.
void DelSkinnedMaterial(SkinnedMeshRenderer& renderer, std::string_view material_name,
                        int origin_sub_mesh_count);

}  // namespace skiff::Utils
