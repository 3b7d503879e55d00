#include "ui/lists/vertical_loop_grid_control.h"

#include <algorithm>
#include <cmath>

namespace skiff {

void VerticalLoopGridControl::ShowItemCenter(int item_index, float panel_offset) {
  ScrollView->ResetSpring();
  if (!HasInit()) return;
  int first = FirstToCenter(item_index);
  glm::dvec2 origin = PlaceOrigin(first);
  Vector3 position = ScrollView->transform().local_position();
  position.y = PanelOriginalPos.y + LengthFromOrigin(first) + panel_offset;
  PlacePanel(origin, position, {ScrollViewPanel->clip_offset().x, -position.y});
  CheckUpdateGrid();
}

float VerticalLoopGridControl::CalculateIndexPosY(int item_index, float panel_offset) const {
  return PanelOriginalPos.y + LengthOf(FirstToCenter(item_index)) + panel_offset;
}

int VerticalLoopGridControl::FirstToCenter(int item_index) const {
  int centered = std::max(item_index, 0) / shape().MaxPerLine - shape().VisibleCount / 2;
  int first = MinFirstIndex < MaxFirstIndex ? std::min(centered, MaxFirstIndex) : 0;
  return std::max(first, 0);
}

void VerticalLoopGridControl::SetScrollViewPosition(int line) {
  glm::dvec2 origin = PlaceOrigin(line);
  float y = LengthFromOrigin(line);
  PlacePanel(origin, {PanelOriginalPos.x, y, PanelOriginalPos.z}, {PanelOriginalPos.x, -y});
}

int VerticalLoopGridControl::GetCurrentIndex() const {
  return ToInt(std::floor(Scrolled().y / shape().ItemLength));
}

void VerticalLoopGridControl::UpdateItemPosition(Transform& item, int64_t line) const {
  Vector3 position = item.local_position();
  item.SetLocalPosition({position.x, -LengthFromOrigin(line), position.z});
}

}  // namespace skiff
