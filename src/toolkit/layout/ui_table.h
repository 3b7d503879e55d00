// Places its children by the size of their widgets: each column is as wide as its widest child and
// each row as high as its highest.
#pragma once

#include "toolkit/layout/ui_arranger.h"

namespace skiff {

class UITable : public UIArranger {
 public:
  // 0 for a single row.
  int columns = 0;
  // The gap between two columns, and between two rows.
  Vector2 padding{0};
  // Where a child sits in a cell that is larger than it.
  UIPivot cellAlignment = UIPivot::TopLeft;

 private:
  void Place(std::span<Transform* const> children) override;
};

}  // namespace skiff
