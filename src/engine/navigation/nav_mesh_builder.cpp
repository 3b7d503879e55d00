/*
 * Builds the data of a navigation mesh from boxes with Recast and packs it for Detour. The
 * Builder's constructor turns the settings into cells, checks them and measures the space; Build
 * then runs the stages in a fixed order, each on the result of the one before. Faces become solid
 * spans, these become open spans, and walkable areas become regions, contours and polygons. Failed
 * checks and stages throw with a message that can be shown, and the working structures free
 * themselves on the way out.
 */
#include "engine/navigation/nav_mesh_builder.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>
#include <stdexcept>

#include "engine/render/primitives.h"

namespace skiff {
namespace {

// Fixed, whatever the cell size across. An agent 2 high is 64 of these.
constexpr float kCellHeight = 1.0f / 32;
constexpr int kMostCellsAcross = 1024;
constexpr int kSmallestRegion = 8;   // in cells
constexpr int kMergedRegion = 400;   // smaller ones join their neighbours
constexpr float kEdgeError = 1.3f;   // in cells
constexpr int kLongestEdge = 96;     // in cells
constexpr float kHeightSamples = 6;  // cells apart
const Bounds kUnitCube{Vector3(0), Vector3(0.5f)};

// Pairs a Recast structure with its matching free function, and turns a null allocation into
// bad_alloc.
template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* stage, void (*free)(T*)) {
  if (!stage) throw std::bad_alloc();
  return {stage, free};
}

// Throws runtime_error, which NavMeshSurface::Build catches and logs. The default text serves for
// library stages that report only success or failure.
void Require(bool holds, const char* failure = "it is too intricate") {
  if (!holds) throw std::runtime_error(failure);
}

// Keeps a view of the boxes and a reference to the settings, not copies, so both must outlive it.
class Builder {
 public:
  Builder(std::span<const Matrix4> boxes, const NavMeshSettings& settings);

  NavMeshTile Build();

 private:
  void Rasterize(rcHeightfield& solid);
  void CloseInside(const Matrix4& box, rcCompactHeightfield& open) const;
  NavMeshTile Pack(rcPolyMesh& polygons, rcPolyMeshDetail& heights) const;

  std::span<const Matrix4> boxes_;
  const NavMeshSettings& settings_;
  // False switches off Recast's logging and timers.
  rcContext context_{false};
  // The bounds start inside out, so the first box sets both of them.
  Vector3 low_{std::numeric_limits<float>::max()};
  Vector3 high_{std::numeric_limits<float>::lowest()};
  // In cells.
  int radius_, height_, climb_;
};

Builder::Builder(std::span<const Matrix4> boxes, const NavMeshSettings& settings)
    : boxes_(boxes),
      settings_(settings),
      radius_(ToInt(std::ceil(settings.agent_radius / settings.cell_size))),
      height_(ToInt(std::ceil(settings.agent_height / kCellHeight))),
      climb_(ToInt(settings.agent_climb / kCellHeight)) {
  Require(settings.cell_size >= 0.01f && settings.cell_size <= 100,
          "the cell size must be from 0.01 to 100");
  // Recast erodes with twice the radius in a byte, so 127 is the largest that fits. Open spans
  // also store their headroom in a byte, so a height of 256 cells could never be met: at 32 cells
  // a unit, an agent 8 high is refused.
  Require(radius_ >= 0 && radius_ < 128 && height_ >= 3 && height_ < 256 && climb_ >= 0 &&
              climb_ < height_,
          "the agent's radius, height or climb is out of range");
  Require(!boxes.empty(), "there are no box colliders");

  for (const Matrix4& box : boxes) {
    Bounds bounds = kUnitCube.Transformed(box);
    Require(IsFinite(bounds.min()) && IsFinite(bounds.max()), "it covers too many cells");
    low_ = glm::min(low_, bounds.min());
    high_ = glm::max(high_, bounds.max());
  }
  // Ground is rounded up to the next cell, so a round height is put just below a cell's top.
  low_.y = std::floor(low_.y) - 1 + kCellHeight / 64;
  // Leaves headroom for an agent on the highest roof.
  high_.y += settings.agent_height;
  Vector3 cells = (high_ - low_) / Vector3(settings.cell_size, kCellHeight, settings.cell_size);
  // Compared as floats, so a huge extent is refused before it becomes an int. At a cell size of
  // 0.125 the limit of 1024 cells is 128 units across.
  Require(std::max(cells.x, cells.z) <= kMostCellsAcross && cells.y < RC_SPAN_MAX_HEIGHT,
          "it covers too many cells");
  Require(std::min(cells.x, cells.z) >= 1, "there is nowhere to stand");
}

NavMeshTile Builder::Build() {
  auto solid = Own(rcAllocHeightfield(), rcFreeHeightField);
  Rasterize(*solid);

  auto open = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  Require(rcBuildCompactHeightfield(&context_, height_, climb_, *solid, *open));
  // Must come before the erosion, so that the agent's radius is kept clear of the closed parts as
  // well.
  for (const Matrix4& box : boxes_) CloseInside(box, *open);
  // The order matters: erosion shrinks the ground by the radius, so that a path can be followed by
  // the agent's centre, and the regions are grown from the distance field. A failure skips the
  // remaining calls.
  Require(rcErodeWalkableArea(&context_, radius_, *open) &&
          rcBuildDistanceField(&context_, *open) &&
          rcBuildRegions(&context_, *open, 0, kSmallestRegion, kMergedRegion));

  auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
  Require(rcBuildContours(&context_, *open, kEdgeError, kLongestEdge, *contours));
  // Having no contours is not an error to Recast, so it is checked here, with a message that tells
  // the cause.
  Require(contours->nconts > 0, "there is nowhere to stand");

  auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
  auto heights = Own(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
  // The polygons are limited to the number of corners that Detour accepts. Heights are sampled
  // every 6 cells, which is 0.75 units at the default cell size.
  Require(rcBuildPolyMesh(&context_, *contours, DT_VERTS_PER_POLYGON, *polygons) &&
          rcBuildPolyMeshDetail(&context_, *polygons, *open, kHeightSamples * settings_.cell_size,
                                kCellHeight, *heights));
  return Pack(*polygons, *heights);
}

// Fills the height field with the faces of the boxes, marks those flat enough to walk on, and then
// lets Recast's filters correct the marks.
void Builder::Rasterize(rcHeightfield& solid) {
  int width = 0, depth = 0;
  rcCalcGridSize(&low_.x, &high_.x, settings_.cell_size, &width, &depth);
  Require(rcCreateHeightfield(&context_, solid, width, depth, &low_.x, &high_.x,
                              settings_.cell_size, kCellHeight));

  MeshData cube = MakePrimitive(PrimitiveType::Box);
  const std::vector<uint32_t>& indices = cube.sub_meshes[0];
  // The upward part of a unit normal on the steepest allowed ground: about 0.707 for 45 degrees. A
  // level top has 1 and a wall 0.
  float least_rise = std::cos(settings_.agent_slope * RC_PI / 180);
  for (const Matrix4& box : boxes_) {
    auto corner = [&](size_t i) { return Vector3(box * Vector4(cube.positions[indices[i]], 1)); };
    // A mirroring matrix reverses the winding of the triangles, so their normals would point
    // inwards and a floor would pass for a ceiling.
    float mirrored = glm::determinant(box) < 0 ? -1 : 1;
    for (size_t i = 0; i < indices.size(); i += 3) {
      Vector3 a = corner(i), b = corner(i + 1), c = corner(i + 2);
      bool walkable = mirrored * Normalized(glm::cross(b - a, c - a)).y >= least_rise;
      // Steep faces are drawn too, as unwalkable, since they still block the way. Where spans
      // merge with tops no more than the climb apart, the walkable mark wins.
      Require(rcRasterizeTriangle(&context_, &a.x, &b.x, &c.x,
                                  walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, solid, climb_));
    }
  }
  // This filter makes low obstacles walkable again, so it runs before the two that take away
  // ledges and places without headroom.
  rcFilterLowHangingWalkableObstacles(&context_, climb_, solid);
  rcFilterLedgeSpans(&context_, height_, climb_, solid);
  rcFilterWalkableLowHeightSpans(&context_, height_, solid);
}

// Only a box's faces were rasterised, which leaves a room inside a large one.
void Builder::CloseInside(const Matrix4& box, rcCompactHeightfield& open) const {
  // A box flattened to nothing has no inside, and its matrix has no inverse.
  if (glm::determinant(box) == 0) return;
  Matrix4 to_cube = glm::inverse(box);
  Bounds bounds = kUnitCube.Transformed(box);
  Vector3 first = (bounds.min() - low_) / open.cs;
  Vector3 last = (bounds.max() - low_) / open.cs;
  // The lower ends cannot be negative, as low_ lies below every box. The upper ends need the
  // limit: in a field 10 units wide with cells of 0.125, the far edge gives index 80 while the
  // last cell is 79.
  for (int z = int(first.z); z <= std::min(int(last.z), open.height - 1); ++z) {
    for (int x = int(first.x); x <= std::min(int(last.x), open.width - 1); ++x) {
      const rcCompactCell& cell = open.cells[z * open.width + x];
      for (unsigned i = cell.index; i < unsigned(cell.index + cell.count); ++i) {
        Vector3 waist =
            low_ + Vector3((x + 0.5f) * open.cs, open.spans[i].y * open.ch, (z + 0.5f) * open.cs);
        // Tested at half the agent's height, so that a box's own top stays open: on a top at 1, an
        // agent 2 high has its waist at 2, outside. On the ground within a box from 0 to 4 the
        // waist is at 1, so that span is closed.
        waist.y += settings_.agent_height / 2;
        // In the space of the unit cube the box runs from -0.5 to 0.5 on each axis, whatever its
        // turn or scale, so one comparison is enough.
        Vector3 out = glm::abs(Vector3(to_cube * Vector4(waist, 1)));
        if (std::max({out.x, out.y, out.z}) < 0.5f) open.areas[i] = RC_NULL_AREA;
      }
    }
  }
}

// Changes both meshes in place before describing them to Detour, which is why they are not const.
NavMeshTile Builder::Pack(rcPolyMesh& polygons, rcPolyMeshDetail& heights) const {
  // Queries pass over a polygon without flags.
  std::fill_n(polygons.flags, polygons.npolys, 1);
  // Recast lifts these a cell above the ground.
  for (int i = 0; i < heights.nverts; ++i) heights.verts[i * 3 + 1] -= kCellHeight;

  // Zeroed first, so there are no off-mesh links and the tile sits at the origin of the grid.
  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyAreas = polygons.areas;
  params.polyFlags = polygons.flags;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  params.detailMeshes = heights.meshes;
  params.detailVerts = heights.verts;
  params.detailVertsCount = heights.nverts;
  params.detailTris = heights.tris;
  params.detailTriCount = heights.ntris;
  // These three are in world units, unlike the cell counts used in the stages before.
  params.walkableHeight = settings_.agent_height;
  params.walkableRadius = settings_.agent_radius;
  params.walkableClimb = settings_.agent_climb;
  rcVcopy(params.bmin, polygons.bmin);
  rcVcopy(params.bmax, polygons.bmax);
  params.cs = polygons.cs;
  params.ch = polygons.ch;
  params.buildBvTree = true;

  NavMeshTile tile;
  // Detour copies the arrays into one block of its own, so the Recast meshes may go once this
  // returns.
  Require(dtCreateNavMeshData(&params, &tile.data, &tile.size));
  return tile;
}

}  // namespace

NavMeshTile BuildNavMeshTile(std::span<const Matrix4> boxes, const NavMeshSettings& settings) {
  return Builder(boxes, settings).Build();
}

}  // namespace skiff
