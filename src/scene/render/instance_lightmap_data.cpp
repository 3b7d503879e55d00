#include "scene/render/instance_lightmap_data.h"

namespace skiff {

void InstanceLightmapData::OnWake() {
  if (m_RendererInfo.empty()) return;
  auto& lightmaps = Lightmaps();
  int first = int(lightmaps.size());
  lightmaps.insert(lightmaps.end(), m_Lightmaps.begin(), m_Lightmaps.end());
  for (const auto& info : m_RendererInfo) {
    if (!info || !info->renderer) continue;
    // An index outside this object's lightmaps would land on another object's.
    bool has_lightmap = size_t(info->lightmapIndex) < m_Lightmaps.size();
    info->renderer->lightmap_index = has_lightmap ? first + info->lightmapIndex : -1;
    info->renderer->lightmap_scale_offset = info->lightmapOffsetScale;
  }
}

}  // namespace skiff
