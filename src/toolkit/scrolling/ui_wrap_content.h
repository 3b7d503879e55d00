// On the parent of a scroll view's items: makes a long or endless list out of a few children, by
// moving those that scroll out of sight to the other end. The item of index 0 lies at its origin,
// and the others to the right of it or below it.
#pragma once

#include "toolkit/scrolling/ui_scroll_view.h"

namespace skiff {

class UIWrapContent : public Component {
 public:
  // Places the children around the view now, and announces each that shows another index.
  void WrapContent();
  // The same, but announces them all: for when the data has changed.
  void Refresh();

  // From one item to the next. There must be enough children to cover the view, and one more.
  int itemSize = 100;
  // The list is endless when these are equal. Children that it has no index for are deactivated.
  int minIndex = 0;
  int maxIndex = 0;

  // (item, its place among the children, the index that it now shows)
  std::function<void(SceneObject&, int, int)> onInitializeItem;

 private:
  struct Shown {
    Ref<Transform> item;
    std::optional<int> index;
  };

  void OnEnable() override;
  void OnDisable() override;

  int FirstIndex(const UIScrollView& view, int count) const;

  std::vector<Shown> shown_;
  Ref<UIScrollView> view_;
  bool wrapping_ = false;
  Subscription arranging_;
  Subscription view_moved_;
};

}  // namespace skiff
