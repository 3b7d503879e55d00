/*
 * Offers the material functions to scripts under the name "Utils". Most entries bind the C++
 * function directly; `GetMaterials` goes through an adapter, because a script passes a table where
 * the C++ function wants a vector of pointers.
 */
#include "scene/render/material_utils.h"

#include "engine/reflect/describe.h"
#include "engine/scene/scene_object.h"

namespace skiff {
namespace {

// Accepts a list, a table with keys, or a mixture, by reading both parts of the table. An object
// that stands in both does no harm, since `Utils::GetMaterials` drops repeated materials.
std::vector<Material*> GetMaterialsOfValues(const Table& table) {
  std::vector<SceneObject*> objects;
  for (const Value& item : table.items) objects.push_back(&FromValue<SceneObject>(item));
  for (const auto& field : table.fields) objects.push_back(&FromValue<SceneObject>(field.second));
  return Utils::GetMaterials(objects);
}

// The trail functions are described under this same "Utils" name elsewhere, so a function name
// added here must not clash with one of those.
const auto kMaterialUtils =
    DescribeStatics("Utils")
        .Static("RenderAddMat(renderer, material)", &Utils::RenderAddMat)
        .Doc("Appends the material, and gives the renderer's own instance of it.")
        .ExactCount()
        .Static("RenderResizeMatCnt(renderer, count)", &Utils::RenderResizeMatCnt)
        .Doc("Keeps the first `count` materials and gives the rest; nil when there are no more.")
        .ExactCount()
        .Static("GetMaterials(objects)", &GetMaterialsOfValues)
        .Doc("The materials of every renderer under the scene objects, active or not, each once.")
        .ExactCount()
        .Static("SetMaterialFloat(object, key, value)", &Utils::SetMaterialFloat)
        .Doc("On every material of the active renderers under the object.")
        .ExactCount()
        .Static("TryGetSkinnedMaterial(renderer, name)", &Utils::TryGetSkinnedMaterial)
        .Doc("The first material whose name contains `name`.")
        .ExactCount()
        .Static("AddSkinnedMaterial(renderer, material, originSubMeshCount)",
                &Utils::AddSkinnedMaterial)
        .Doc("Adds a material that is drawn once more over the base sub-meshes.")
        .ExactCount()
        .Static("DelSkinnedMaterial(renderer, name, originSubMeshCount)",
                &Utils::DelSkinnedMaterial)
        .Doc("Removes and destroys what AddSkinnedMaterial added under that material's name.")
        .ExactCount();

}  // namespace
}  // namespace skiff
