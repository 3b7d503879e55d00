// What grids and tables have in common: they place their children, once before they are first
// drawn and after that only when asked to.
#pragma once

#include <span>

#include "engine/base/signal.h"
#include "toolkit/widgets/ui_rect.h"

namespace skiff {

class UIArranger : public Component {
 public:
  // In the order of the hierarchy, or of their names.
  enum class Sorting { None, Alphabetic };

  // The children that it places, in that order.
  std::vector<Transform*> GetChildList() const;

  void Reposition();
  // In the next layout pass, however often it is asked before.
  void RepositionLater();
  // Now, if the next layout pass would.
  void RepositionIfDue();

  Sorting sorting = Sorting::None;
  // Inactive children take no place.
  bool hideInactive = true;
  // Which point of the whole arrangement lies at its object's origin.
  UIPivot pivot = UIPivot::TopLeft;

 protected:
  // There is at least one.
  virtual void Place(std::span<Transform* const> children) = 0;

 private:
  void OnEnable() override;
  void OnDisable() override { arranging_ = {}; }

  bool due_ = true;
  Subscription arranging_;
};

}  // namespace skiff
