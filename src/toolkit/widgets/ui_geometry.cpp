/*
 * Buffers go out through `Get` and come back through `Recycle`, and each quad appends four entries
 * to all three lists, keeping them equally long.
 */
#include "toolkit/widgets/ui_geometry.h"

#include "engine/base/slot.h"
#include "toolkit/ui_space.h"

namespace skiff {
namespace {

struct GeometryPool {
  std::vector<std::unique_ptr<UIGeometry>> spare;
};

}  // namespace

std::unique_ptr<UIGeometry> UIGeometry::Get() {
  auto& spare = Slot<GeometryPool>().spare;
  if (spare.empty()) return std::make_unique<UIGeometry>();
  std::unique_ptr<UIGeometry> buffer = std::move(spare.back());
  // The moved-from pointer left at the back must be removed, or a later call would hand out null.
  spare.pop_back();
  return buffer;
}

void UIGeometry::Recycle(std::unique_ptr<UIGeometry> buffer) {
  if (buffer) Slot<GeometryPool>().spare.push_back(std::move(buffer));
}

void UIGeometry::Clear() {
  // Clearing a vector keeps its capacity, so refilling the buffer need not allocate. The material,
  // texture and `premultiplied` stay as they are.
  verts.clear();
  uvs.clear();
  cols.clear();
}

void UIGeometry::AddQuad(Rect place, Rect uv, Color color) {
  for (Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
    verts.emplace_back(PointOf(place, corner), 0);
    uvs.push_back(PointOf(uv, corner));
    cols.push_back(color);
  }
}

}  // namespace skiff
