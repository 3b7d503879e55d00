// Makes the box colliders on and below its object into ground for agents, while it is active. Their
// tops are walked on, and whatever is too high to step onto is walked round:
//
//   {"name": "Level", "components": [{"type": "NavMeshSurface", "agentRadius": 0.4}],
//    "children": [
//      {"name": "Ground", "scale": [20, 1, 20], "components": [{"type": "BoxCollider"}]},
//      {"name": "Wall", "scale": [6, 4, 1], "components": [{"type": "BoxCollider"}]}]}
//
// The mesh is built when it is first asked for, and does not follow later changes by itself. No way
// leads from one surface to another.
#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace skiff {

class NavMeshSurface;

struct NavMeshHit {
  Ref<NavMeshSurface> surface;
  Vector3 position{0};
  float distance = 0;
};

class NavMeshSurface final : public Component, public NavMeshSettings {
 public:
  static constexpr int kAllAreas = -1;

  // The nearest point within `max_distance` on any active surface. The mask has a bit for each
  // area.
  static std::optional<NavMeshHit> SamplePosition(Vector3 point, float max_distance, int area_mask);

  // Null when it could not be built, which is logged.
  const NavMesh* mesh();
  // From the colliders and settings as they are now.
  void Build();

  int area = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::optional<NavMesh> mesh_;
  bool built_ = false;
};

}  // namespace skiff
