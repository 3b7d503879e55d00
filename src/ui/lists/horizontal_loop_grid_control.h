// A recycling grid of columns, which scrolls left and right.
#pragma once

#include "ui/lists/loop_grid_control.h"

namespace skiff {

class HorizontalLoopGridControl final : public LoopGridControl {
 public:
  // Scrolls until the columns in view end where column `item_index / MaxPerLine` begins: with one
  // item in a column, the item of that number, counted from 1, is then the last in view.
  void ShowItemCenter(int item_index);

 private:
  void SetScrollViewPosition(int line) override;
  int GetCurrentIndex() const override;
  void UpdateItemPosition(Transform& item, int64_t line) const override;
};

}  // namespace skiff
