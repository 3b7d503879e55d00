// Simple shapes around the origin, with normals and texture coordinates.
#pragma once

#include "engine/render/mesh.h"

namespace skiff {

enum class PrimitiveType {
  Quad,     // 1 by 1, facing -z
  Plane,    // 1 by 1, facing up
  Box,      // 1 a side
  Sphere,   // 1 across
  Capsule,  // 1 across and 2 high
};

MeshData MakePrimitive(PrimitiveType type);

}  // namespace skiff
