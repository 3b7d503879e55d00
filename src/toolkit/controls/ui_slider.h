// A progress bar that follows a pointer pressed on its object, or on anything below it.
#pragma once

#include "toolkit/controls/ui_progress_bar.h"
#include "toolkit/input/ui_listener.h"

namespace skiff {

class UISlider : public UIProgressBar, public UIDragArea {
 public:
  void Press(bool pressed) override;
  void Drag(Vector2 screen_delta) override;
  void Scroll(float /*notches*/) override {}

  // When the pointer lets go.
  UICallbackList onDragFinished;

 protected:
  // `fraction` is where the pointer is along the bar.
  virtual void Follow(float fraction, bool /*just_pressed*/) { SetValue(fraction); }
};

}  // namespace skiff
