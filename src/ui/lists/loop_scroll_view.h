// The scroll view of a recycling list: it tells the list of every move, takes other views along,
// and springs back to where it began when it is pulled past its top.
#pragma once

#include <vector>

#include "toolkit/scrolling/ui_scroll_view.h"

namespace skiff {

class UISpring;

class LoopScrollView : public UIScrollView {
 public:
  using MoveAction = std::function<void(Vector3)>;

  // With the spring effect, where it is now becomes `OriginalLocalPos`.
  void Init(MoveAction action);
  // Ends every glide, so that the view stays where it is put next.
  void ResetSpring();

  void MoveRelative(Vector3 relative) override;
  // Does nothing while it springs back to the top.
  bool RestrictWithinBounds(bool instant, bool horizontal = true, bool vertical = true) override;

  MoveAction UpdateGridAction;
  Vector3 OriginalLocalPos{0};
  // Each moves as this one does, times the ratio of their momentum amounts.
  std::vector<Ref<LoopScrollView>> ChildScrolls;

 private:
  void OnRelease() override;
  void OnDestroy() override;

  void MoveChildren(Vector3 relative);

  Ref<UISpring> mover_;
  bool moving_children_ = false;
};

}  // namespace skiff
