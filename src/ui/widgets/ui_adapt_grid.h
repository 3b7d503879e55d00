// A widget that spreads its children evenly over its own width or height, from edge to edge.
#pragma once

#include "toolkit/widgets/ui_widget.h"

namespace skiff {

class UIAdaptGrid final : public UIWidget {
 public:
  enum class Arrangement { Horizontal, Vertical };

  void Reposition();
  void MarkAsChanged() override;

  Arrangement mArrangement = Arrangement::Horizontal;
  // Inactive children take no place.
  bool mHideInactive = false;

 private:
  void OnEnable() override;
  void OnAnchor() override { Reposition(); }
  void OnLayout() override;

  bool placed_ = false;
};

}  // namespace skiff
