/*
 * Lays the children out cell by cell, shifted so that the pivot falls on the origin.
 */
#include "toolkit/layout/ui_grid.h"

#include <algorithm>

#include "toolkit/ui_space.h"

namespace skiff {

void UIGrid::Place(std::span<Transform* const> children) {
  size_t count = children.size();
  size_t per_line = maxPerLine > 0 ? std::min(size_t(maxPerLine), count) : count;
  auto cell = [&](size_t place, size_t line) {
    Vector2 steps =
        arrangement == Arrangement::Horizontal ? Vector2(place, line) : Vector2(line, place);
    return steps * Vector2(cellWidth, -cellHeight);
  };

  Vector2 at = PivotOffset(pivot);
  // Five children, two per line in rows of 200 by 200, end at (200, -400); a pivot offset of (0.5,
  // 0.5) gives (100, -200), so the first goes to (-100, 200).
  Vector2 origin = cell(per_line - 1, (count - 1) / per_line) * Vector2(at.x, 1 - at.y);
  for (size_t i = 0; i < count; ++i)
    MoveTo(*children[i], cell(i % per_line, i / per_line) - origin);
}

}  // namespace skiff
