/*
 * Exposes what cameras draw: the common renderer, its plain and skinned mesh kinds, and the list
 * of lightmaps that renderers index into. The two mesh kinds inherit the materials, sorting and
 * lightmap entries from the common one.
 */
#include "engine/lua/geometry.h"
#include "engine/reflect/describe.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace skiff {
namespace {

// The shared and own materials differ in their getters only; assignments go to the same setters.
// Recolouring `sharedMaterial` therefore shows on every renderer using it, while `material`
// changes this one alone, at the price of a copy. Sorting order outranks the queue: order 0 with
// queue 3000 is drawn before order 1 with queue 2000.
const auto kRenderer =
    Describe<Renderer, Component>("Renderer", "A component that cameras draw.")
        .Stored("sharedMaterials", &Renderer::shared_materials, &Renderer::SetMaterials)
        .Doc("One for each sub-mesh. Other renderers may be using them too.")
        .Property("sharedMaterial", &Renderer::shared_material, &Renderer::SetMaterial)
        .Property("materials", &Renderer::OwnMaterials, &Renderer::SetMaterials)
        .Doc("Reading them gives the renderer copies of its own, which are destroyed with it.")
        .Property("material", &Renderer::OwnMaterial, &Renderer::SetMaterial)
        .Doc("The same for the first one only.")
        .Stored("sortingOrder", &Renderer::sorting_order)
        .Doc("Lower orders are drawn first, whatever their render queues.")
        .Stored("lightmapIndex", &Renderer::lightmap_index)
        .Doc("Its entry in `LightmapSettings.lightmaps`, from 0; -1 for none.")
        .Stored("lightmapScaleOffset", &Renderer::lightmap_scale_offset)
        .Property("bounds", &Renderer::bounds)
        .Property("isVisible", &Renderer::is_visible)
        .Doc("Whether a camera saw it in the last frame.");

const auto kMeshRenderer =
    Describe<MeshRenderer, Renderer>("MeshRenderer", "Draws a mesh at its object's place.")
        .Stored("mesh", &MeshRenderer::mesh);

// Bones and bind poses pair up, so a mesh with 30 bind poses needs 30 entries.
const auto kSkinnedMeshRenderer =
    Describe<SkinnedMeshRenderer, Renderer>("SkinnedMeshRenderer",
                                            "Draws a mesh whose vertices follow bones.")
        .Stored("sharedMesh", &SkinnedMeshRenderer::shared_mesh)
        .Stored("bones", &SkinnedMeshRenderer::bones)
        .Doc("One for each bind pose of the mesh.");

// Renderers hold only an index, so reordering this list changes which lightmap they refer to.
const auto kLightmapSettings =
    DescribeStatics("LightmapSettings", "The baked lighting that renderers refer to by index.")
        .StaticVariable("lightmaps", &Lightmaps);

}  // namespace
}  // namespace skiff
