// Pins its object, which need not be a widget, to a corner, a side or the centre of a target.
#pragma once

#include "engine/base/signal.h"
#include "toolkit/widgets/ui_rect.h"

namespace skiff {

class UIAnchor : public Component {
 public:
  using Side = UIPivot;

  void Reposition();

  UIAnchorTarget target;
  Side side = Side::Center;
  Vector2 offset{0};
  // Disables itself after each repositioning; enable it to have it run again.
  bool runOnlyOnce = false;

 private:
  void OnEnable() override;
  void OnDisable() override { arranging_ = {}; }

  Subscription arranging_;
};

}  // namespace skiff
