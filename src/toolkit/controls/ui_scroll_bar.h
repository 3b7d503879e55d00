// A slider whose foreground is a bar of some length that the pointer grabs and moves.
#pragma once

#include "toolkit/controls/ui_slider.h"

namespace skiff {

class UIScrollBar : public UISlider {
 public:
  // As a fraction of the whole length.
  float bar_size() const { return bar_size_; }
  void SetBarSize(float size);

 private:
  Span shown() const override;
  void Follow(float fraction, bool just_pressed) override;

  float bar_size_ = 1;
  float grip_ = 0;  // from the start of the bar to where it is held
};

}  // namespace skiff
