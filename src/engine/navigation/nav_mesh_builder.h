// Turns boxes into the data of a `NavMesh`: cuts them into cells, keeps those with room for an
// agent, and traces polygons round what is left.
#pragma once

#include "engine/navigation/nav_mesh.h"

namespace skiff {

// In Detour's form, and the caller's to free with `dtFree`.
struct NavMeshTile {
  unsigned char* data = nullptr;
  int size = 0;
};

NavMeshTile BuildNavMeshTile(std::span<const Matrix4> boxes, const NavMeshSettings& settings);

}  // namespace skiff
