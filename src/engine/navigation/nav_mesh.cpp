/*
 * Finds the nearest standing point and the shortest path on a Detour mesh made from boxes. The
 * constructor has the builder make one tile, gives it to the mesh and attaches a query to that
 * mesh. Nearest and FindPath both begin with Locate, which snaps a point onto a polygon. The query
 * keeps working memory between its steps, so even the const methods must not run on one mesh from
 * several threads at once.
 */
#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

#include "engine/navigation/nav_mesh_builder.h"

namespace skiff {
namespace {

// The most nodes a single search can hold. When they run out, Detour returns the way to the best
// polygon found so far.
constexpr int kSearchNodes = 16384;
constexpr int kLongestPath = 2048;  // in polygons

}  // namespace

NavMesh::NavMesh(std::span<const Matrix4> boxes, const NavMeshSettings& settings)
    : mesh_(dtAllocNavMesh(), dtFreeNavMesh), query_(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
  NavMeshTile tile = BuildNavMeshTile(boxes, settings);
  const auto& header = *reinterpret_cast<const dtMeshHeader*>(tile.data);
  low_ = glm::make_vec3(header.bmin);
  high_ = glm::make_vec3(header.bmax);

  // The flag hands the data to the mesh, which frees it later. After a failure it still belongs to
  // this function, so it is freed before the throw.
  if (dtStatusFailed(mesh_->init(tile.data, tile.size, DT_TILE_FREE_DATA))) {
    dtFree(tile.data);
    throw std::runtime_error("it is too intricate");
  }
  if (dtStatusFailed(query_->init(mesh_.get(), kSearchNodes))) throw std::bad_alloc();
}

NavMesh::Place NavMesh::Locate(Vector3 point, float reach) const {
  // The search counts in cells, so it is kept to numbers of the mesh's own size.
  Vector3 center = glm::clamp(point, low_, high_);
  // From a centre within the bounds, the diagonal reaches every part of the mesh, so a reach of
  // the largest float still searches everything.
  Vector3 extents(std::min(reach, glm::distance(low_, high_)));
  dtQueryFilter anywhere;
  Place place;
  query_->findNearestPoly(&center.x, &extents.x, &anywhere, &place.polygon, &place.position.x);
  return place;
}

std::optional<Vector3> NavMesh::Nearest(Vector3 point, float max_distance) const {
  // Written with a negation so that a NaN distance is turned away too.
  if (!IsFinite(point) || !(max_distance >= 0)) return std::nullopt;
  Place place = Locate(point, max_distance);
  // The search area is a box round the clamped point, so a hit can lie beyond the radius: 1 along
  // both x and z is 1.41 away. The distance is therefore measured again from the real point.
  if (!place.polygon || glm::distance(point, place.position) > max_distance) return std::nullopt;
  return place.position;
}

std::vector<Vector3> NavMesh::FindPath(Vector3 from, Vector3 to) const {
  if (!IsFinite(from) || !IsFinite(to)) return {};
  auto locate = [this](Vector3 point) {
    Place near = Locate(point, 1);
    // Tries close by first, and searches the whole mesh only when nothing is there.
    return near.polygon ? near : Locate(point, std::numeric_limits<float>::max());
  };
  Place start = locate(from);
  Place end = locate(to);

  dtQueryFilter anywhere;
  dtPolyRef polygons[kLongestPath];
  int polygon_count = 0;
  query_->findPath(start.polygon, end.polygon, &start.position.x, &end.position.x, &anywhere,
                   polygons, &polygon_count, kLongestPath);
  if (polygon_count == 0) return {};
  // The way stops short when the target cannot be reached or the buffer is full. The end then
  // moves to the point of the last polygon nearest to it, so that the corners stay within the
  // polygons found.
  if (dtPolyRef last = polygons[polygon_count - 1]; last != end.polygon) {
    Vector3 beyond_reach = end.position;
    query_->closestPointOnPoly(last, &beyond_reach.x, &end.position.x, nullptr);
  }

  std::vector<Vector3> corners(size_t(polygon_count) + 2);
  int corner_count = 0;
  query_->findStraightPath(&start.position.x, &end.position.x, polygons, polygon_count,
                           &corners[0].x, nullptr, nullptr, &corner_count, int(corners.size()));
  corners.resize(size_t(corner_count));
  // The first corner is the start. When start and end coincide there is only one, and it is kept
  // so that the result is not taken for a failure.
  if (corner_count > 1) corners.erase(corners.begin());
  return corners;
}

}  // namespace skiff
