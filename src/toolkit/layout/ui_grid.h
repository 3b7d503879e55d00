// Places its children's origins a fixed distance apart, in rows or in columns.
#pragma once

#include "toolkit/layout/ui_arranger.h"

namespace skiff {

class UIGrid : public UIArranger {
 public:
  // Fills rows from left to right, or columns from top to bottom.
  enum class Arrangement { Horizontal, Vertical };

  Arrangement arrangement = Arrangement::Horizontal;
  // 0 for a single line.
  int maxPerLine = 0;
  float cellWidth = 200;
  float cellHeight = 200;

 private:
  void Place(std::span<Transform* const> children) override;
};

}  // namespace skiff
