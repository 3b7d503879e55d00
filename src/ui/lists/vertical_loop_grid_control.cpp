#include "ui/lists/vertical_loop_grid_control.h"

#include <algorithm>
#include <cmath>

namespace skiff {

void VerticalLoopGridControl::ShowItemCenter(int item_index, float panel_offset) {
  ScrollView->ResetSpring();
  if (!HasInit()) return;
  Vector3 position = ScrollView->transform().local_position();
  position.y = CalculateIndexPosY(item_index, panel_offset);
  PlacePanel(position, {ScrollViewPanel->clip_offset().x, -position.y});
  CheckUpdateGrid();
}

float VerticalLoopGridControl::CalculateIndexPosY(int item_index, float panel_offset) const {
  int centered = std::max(item_index, 0) / shape().MaxPerLine - shape().VisibleCount / 2;
  int first = MinFirstIndex < MaxFirstIndex ? std::min(centered, MaxFirstIndex) : 0;
  return PanelOriginalPos.y + LengthOf(std::max(first, 0)) + panel_offset;
}

void VerticalLoopGridControl::SetScrollViewPosition(int line) {
  float y = LengthOf(line);
  PlacePanel({PanelOriginalPos.x, y, PanelOriginalPos.z}, {PanelOriginalPos.x, -y});
}

int VerticalLoopGridControl::GetCurrentIndex() const {
  double scrolled = ScrollView->transform().local_position().y - PanelOriginalPos.y;
  return ToInt(std::floor(scrolled / shape().ItemLength));
}

void VerticalLoopGridControl::UpdateItemPosition(Transform& item, int64_t line) const {
  Vector3 position = item.local_position();
  item.SetLocalPosition({position.x, -LengthOf(line), position.z});
}

}  // namespace skiff
