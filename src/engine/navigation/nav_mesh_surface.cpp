/*
 * Keeps the list of active navigation surfaces, answers which of them is nearest to a point, and
 * builds the mesh of each from its box colliders. Enabling and disabling only change the list; the
 * building waits until mesh() is first called, which SamplePosition does for the surfaces it
 * wants.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include <fmt/core.h>

#include <glm/ext/matrix_transform.hpp>

#include "engine/base/log.h"
#include "engine/base/slot.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace skiff {
namespace {

struct ActiveSurfaces : std::vector<NavMeshSurface*> {};

}  // namespace

std::optional<NavMeshHit> NavMeshSurface::SamplePosition(Vector3 point, float max_distance,
                                                         int area_mask) {
  std::optional<NavMeshHit> hit;
  // By index: a failed build is logged, and whoever hears the log may change the list.
  const ActiveSurfaces& surfaces = Slot<ActiveSurfaces>();
  for (size_t i = 0; i < surfaces.size(); ++i) {
    NavMeshSurface* surface = surfaces[i];
    // Area 3 is bit 3, so a mask of 8 lets it in, and -1 lets in every area. Masking with 31 keeps
    // the shift within range. An unwanted surface is not asked for its mesh, so it is not built
    // for this.
    bool wanted = (unsigned(area_mask) >> (surface->area & 31)) & 1;
    const NavMesh* mesh = wanted ? surface->mesh() : nullptr;
    if (!mesh) continue;
    // Each hit narrows the search for the surfaces that follow, so the last one found is the
    // nearest.
    if (auto nearest = mesh->Nearest(point, hit ? hit->distance : max_distance)) {
      hit = {surface, *nearest, glm::distance(point, *nearest)};
    }
  }
  return hit;
}

const NavMesh* NavMeshSurface::mesh() {
  // Tests the flag and not the mesh, so that a failed build is not tried and logged again at every
  // query.
  if (!built_) Build();
  return mesh_ ? &*mesh_ : nullptr;
}

void NavMeshSurface::Build() {
  // Set before the work, so that a log listener that asks for the mesh after a failure does not
  // start another build.
  built_ = true;
  std::vector<Matrix4> boxes;
  for (BoxCollider* box : object().GetComponentsInChildren<BoxCollider>()) {
    if (!box->enabled()) continue;
    // Scales the unit cube to the collider's size first, then moves it to its centre, then places
    // it in the world. With size 2 and centre 1 on an axis, the face at 0.5 lands at 2 in the
    // object's own space.
    Matrix4 placed = glm::translate(box->transform().local_to_world(), box->center());
    boxes.push_back(glm::scale(placed, box->size()));
  }
  try {
    // The old mesh is destroyed first, so pointers from mesh() do not survive a rebuild, and a
    // failed one leaves no mesh.
    mesh_.emplace(boxes, *this);
  } catch (const std::runtime_error& failure) {
    Log::Error(fmt::format("\"{}\" has no navigation mesh: {}", name(), failure.what()));
  }
}

void NavMeshSurface::OnEnable() { Slot<ActiveSurfaces>().push_back(this); }

// The built mesh is kept, so enabling the surface again does not rebuild it.
void NavMeshSurface::OnDisable() { std::erase(Slot<ActiveSurfaces>(), this); }

}  // namespace skiff
