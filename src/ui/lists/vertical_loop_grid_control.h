// A recycling grid of rows, which scrolls up and down.
#pragma once

#include "ui/lists/loop_grid_control.h"

namespace skiff {

class VerticalLoopGridControl final : public LoopGridControl {
 public:
  // Puts the item's row in the middle of the view, as far as the ends of the list allow, and then
  // scrolls on by `panel_offset`. Nothing happens until the slots have been made.
  void ShowItemCenter(int item_index, float panel_offset);
  // The local y that this gives the panel: counted from the list's start, unless the list is long
  // (see `LoopList::OriginFor`).
  float CalculateIndexPosY(int item_index, float panel_offset) const;

 private:
  // The line to which the view goes, and where its origin is then.
  int FirstToCenter(int item_index) const;
  int64_t OriginLineToShow(int item_index, float panel_offset) const;

  void SetScrollViewPosition(int line) override;
  int GetCurrentIndex() const override;
  void UpdateItemPosition(Transform& item, int64_t line) const override;
};

}  // namespace skiff
