/*
 * Lays out a table in two walks over the children: the first measures them and grows the column
 * widths and row heights, the second moves each child into its cell. A cell's position depends on
 * the final sizes, so the walks cannot be merged.
 */
#include "toolkit/layout/ui_table.h"

#include <algorithm>
#include <numeric>

#include "toolkit/ui_space.h"
#include "toolkit/ui_tools.h"

namespace skiff {
namespace {

// What the child covers, measured from its own position.
Rect Measure(const Transform& table, const Transform& child) {
  UITools::SettleLayout(child.object());
  std::optional<Rect> bounds = UITools::CalculateRelativeWidgetBounds(table, child);
  if (!bounds) return {};
  // Taking off the child's position leaves a box that still holds once the child is moved.
  return RectAt(MinOf(*bounds) - Vector2(child.local_position()), SizeOf(*bounds));
}

float Length(const std::vector<float>& sizes, float gap) {
  return std::accumulate(sizes.begin(), sizes.end(), gap * float(sizes.size() - 1));
}

}  // namespace

void UITable::Place(std::span<Transform* const> children) {
  size_t count = children.size();
  size_t per_row = columns > 0 ? std::min(size_t(columns), count) : count;
  std::vector<Rect> boxes;
  std::vector<float> widths(per_row);
  // Rounds up: 7 children at 3 per row give 6 / 3 + 1 = 3 rows.
  std::vector<float> heights((count - 1) / per_row + 1);
  for (size_t i = 0; i < count; ++i) {
    Rect box = boxes.emplace_back(Measure(transform(), *children[i]));
    widths[i % per_row] = std::max(widths[i % per_row], box.width);
    heights[i / per_row] = std::max(heights[i / per_row], box.height);
  }

  Vector2 at = PivotOffset(pivot);
  Vector2 alignment = PivotOffset(cellAlignment);
  float left = -Length(widths, padding.x) * at.x;
  Vector2 corner(left, Length(heights, padding.y) * (1 - at.y));  // the top-left one of the cell
  for (size_t i = 0; i < count; ++i) {
    Vector2 size(widths[i % per_row], heights[i / per_row]);
    Rect cell = RectAt({corner.x, corner.y - size.y}, size);
    MoveTo(*children[i], PointOf(cell, alignment) - PointOf(boxes[i], alignment));
    corner.x += size.x + padding.x;
    // After a row's last child, the corner returns to the left edge, one gap below the finished
    // cell.
    if ((i + 1) % per_row == 0) corner = {left, cell.y - padding.y};
  }
}

}  // namespace skiff
