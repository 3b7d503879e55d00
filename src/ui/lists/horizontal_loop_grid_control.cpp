/*
 * Supplies the horizontal arithmetic for a looping grid, where a line is a column and scrolling
 * onward moves the panel towards negative x. Jumps first move the origin to suit the target line,
 * and then place lines and panel relative to it.
 */
#include "ui/lists/horizontal_loop_grid_control.h"

#include <algorithm>
#include <cmath>

namespace skiff {

void HorizontalLoopGridControl::ShowItemCenter(int item_index) {
  int line = item_index / shape().MaxPerLine;
  int first = line > shape().VisibleCount ? std::min(line - shape().VisibleCount, MaxFirstIndex)
                                          : MinFirstIndex;
  if (!HasInit() || first == CurrentFirstIndex) return;
  glm::dvec2 origin = MoveOriginTo(OriginLineFor(first));
  Vector3 position = ScrollView->transform().local_position();
  position.x = PanelOriginalPos.x - LengthFromOrigin(first);
  PlacePanel(origin, position, {-position.x, ScrollViewPanel->clip_offset().y});
  CheckUpdateGrid();
}

void HorizontalLoopGridControl::SetScrollViewPosition(int line) {
  glm::dvec2 origin = MoveOriginTo(OriginLineFor(line));
  float x = LengthFromOrigin(line);
  PlacePanel(origin, {-x, PanelOriginalPos.y, PanelOriginalPos.z}, {x, PanelOriginalPos.y});
}

int HorizontalLoopGridControl::GetCurrentIndex() const {
  return ToInt(std::floor(-Scrolled().x / shape().ItemLength));
}

void HorizontalLoopGridControl::UpdateItemPosition(Transform& item, int64_t line) const {
  Vector3 position = item.local_position();
  item.SetLocalPosition({LengthFromOrigin(line), position.y, position.z});
}

}  // namespace skiff
