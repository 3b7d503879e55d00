// Lets an object outside a scroll view, such as its background, scroll it as its content does.
#pragma once

#include "toolkit/scrolling/ui_scroll_view.h"

namespace skiff {

class UIDragScrollView : public Component, public UIDragArea {
 public:
  void Press(bool pressed) override {
    if (ready()) scrollView->Press(pressed);
  }
  void Drag(Vector2 screen_delta) override {
    if (ready()) scrollView->Drag(screen_delta);
  }
  void Scroll(float notches) override {
    if (ready()) scrollView->Scroll(notches);
  }

  Ref<UIScrollView> scrollView;

 private:
  bool ready() const { return scrollView && scrollView->active(); }
};

}  // namespace skiff
