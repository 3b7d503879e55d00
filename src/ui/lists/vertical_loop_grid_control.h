// A recycling grid of rows, which scrolls up and down.
#pragma once

#include "ui/lists/loop_grid_control.h"

namespace skiff {

class VerticalLoopGridControl final : public LoopGridControl {
 public:
  // Puts the item's row in the middle of the view, as far as the ends of the list allow, and then
  // scrolls on by `panel_offset`. Nothing happens until the slots have been made.
  void ShowItemCenter(int item_index, float panel_offset);
  // The local y that this would give the panel, were the list's origin at its start.
  float CalculateIndexPosY(int item_index, float panel_offset) const;

 private:
  // The first line in view then.
  int FirstToCenter(int item_index) const;

  void SetScrollViewPosition(int line) override;
  int GetCurrentIndex() const override;
  void UpdateItemPosition(Transform& item, int64_t line) const override;
};

}  // namespace skiff
