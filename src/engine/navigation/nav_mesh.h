// Where one size of agent can stand among solid boxes, and the shortest ways across that.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/bounds.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace skiff {

struct NavMeshSettings {
  float agent_radius = 0.5f;
  float agent_height = 2;
  float agent_climb = 0.4f;  // the highest step
  float agent_slope = 45;    // the steepest ground
  float cell_size = 0.125f;  // how closely the mesh follows edges
};

class NavMesh {
 public:
  // Each matrix takes the cube of side 1 around the origin to a box in the world. Throws when the
  // settings make no sense, the boxes cover too many cells or there is nowhere to stand.
  NavMesh(std::span<const Matrix4> boxes, const NavMeshSettings& settings);

  // None when the mesh is farther away than `max_distance`.
  std::optional<Vector3> Nearest(Vector3 point, float max_distance) const;

  // The corners of the shortest way, less its start. It ends as near to `to` as one can get.
  std::vector<Vector3> FindPath(Vector3 from, Vector3 to) const;

 private:
  struct Place {
    unsigned polygon = 0;  // 0: nowhere
    Vector3 position{0};
  };

  Place Locate(Vector3 point, float reach) const;

  std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh_;
  std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
  Vector3 low_{0};
  Vector3 high_{0};
};

}  // namespace skiff
