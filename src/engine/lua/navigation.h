// A point found on a navigation mesh reaches the scripts as a plain table.
#pragma once

#include "engine/navigation/nav_mesh_surface.h"
#include "engine/reflect/convert.h"

namespace skiff {

template <>
struct Converter<NavMeshHit> {
  static Value To(const NavMeshHit& hit);
  static std::string Name() { return "{position: Vector3, distance: number}"; }
};

}  // namespace skiff
