/*
 * Turns rows into heights and back. The view's y grows as it scrolls down while the items' y
 * falls, both counted from the same origin line. Placing the view therefore takes two steps:
 * `MoveOriginTo` moves the items, and `PlacePanel` gets the origin that it returns.
 */
#include "ui/lists/vertical_loop_grid_control.h"

#include <algorithm>
#include <cmath>

namespace skiff {

void VerticalLoopGridControl::ShowItemCenter(int item_index, float panel_offset) {
  ScrollView->ResetSpring();
  if (!HasInit()) return;
  Vector3 position = ScrollView->transform().local_position();
  position.y = CalculateIndexPosY(item_index, panel_offset);
  glm::dvec2 origin = MoveOriginTo(OriginLineToShow(item_index, panel_offset));
  PlacePanel(origin, position, {ScrollViewPanel->clip_offset().x, -position.y});
  // Placing the view does not count as a move, so the rows must be rebound here.
  CheckUpdateGrid();
}

float VerticalLoopGridControl::CalculateIndexPosY(int item_index, float panel_offset) const {
  int64_t lines = FirstToCenter(item_index) - OriginLineToShow(item_index, panel_offset);
  return PanelOriginalPos.y + LengthOf(lines) + panel_offset;
}

// The view's origin follows the line that is then first in view.
int64_t VerticalLoopGridControl::OriginLineToShow(int item_index, float panel_offset) const {
  double scrolled = double(FirstToCenter(item_index)) * shape().ItemLength + panel_offset;
  return OriginLineFor(FirstAt(ToInt(std::floor(scrolled / shape().ItemLength))));
}

int VerticalLoopGridControl::FirstToCenter(int item_index) const {
  // Item 20 with 2 in a row and 5 rows in view: row 10, less 2, puts row 8 first.
  int centered = std::max(item_index, 0) / shape().MaxPerLine - shape().VisibleCount / 2;
  int first = MinFirstIndex < MaxFirstIndex ? std::min(centered, MaxFirstIndex) : 0;
  return std::max(first, 0);
}

void VerticalLoopGridControl::SetScrollViewPosition(int line) {
  // Must come before `LengthFromOrigin`, which counts from the new line: row 1000 with the origin
  // at row 672 and cells of 100 gives 32,800.
  glm::dvec2 origin = MoveOriginTo(OriginLineFor(line));
  float y = LengthFromOrigin(line);
  PlacePanel(origin, {PanelOriginalPos.x, y, PanelOriginalPos.z}, {PanelOriginalPos.x, -y});
}

int VerticalLoopGridControl::GetCurrentIndex() const {
  // Rounds down, not towards 0: pulled 30 above the start with cells of 100, the view is at row
  // -1, which `FirstAt` then limits.
  return ToInt(std::floor(Scrolled().y / shape().ItemLength));
}

void VerticalLoopGridControl::UpdateItemPosition(Transform& item, int64_t line) const {
  // Keeps x, which holds the column that `ParkItems` gave the slot.
  Vector3 position = item.local_position();
  item.SetLocalPosition({position.x, -LengthFromOrigin(line), position.z});
}

}  // namespace skiff
