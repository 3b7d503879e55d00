/*
 * Describes the lightmap component and its per-renderer record for scripts; both fields of the
 * component are lists, one of records and one of textures.
 */
#include "scene/render/instance_lightmap_data.h"

#include "engine/reflect/describe.h"

namespace skiff {
namespace {

using RendererInfo = InstanceLightmapData::RendererInfo;

// The index counts within the component's own list. On waking it is shifted by the lightmaps
// already present: with 3 there, index 1 becomes 4, and an index out of range becomes -1.
const auto kRendererInfo =
    Describe<RendererInfo>("RendererInfo", "A renderer's place in an InstanceLightmapData.")
        .Stored("renderer", &RendererInfo::renderer)
        .Stored("lightmapIndex", &RendererInfo::lightmapIndex)
        .Doc("In `m_Lightmaps`, from 0.")
        .Stored("lightmapOffsetScale", &RendererInfo::lightmapOffsetScale)
        .Doc("The scale in x and y, the offset in z and w.");

const auto kInstanceLightmapData =
    Describe<InstanceLightmapData, Component>("InstanceLightmapData",
                                              "Brings baked lightmaps along with a template.")
        .Stored("m_RendererInfo", &InstanceLightmapData::m_RendererInfo)
        .Stored("m_Lightmaps", &InstanceLightmapData::m_Lightmaps);

}  // namespace
}  // namespace skiff
