/*
 * Maps a value to the span that the bar covers, and a pointer position back to a value.
 */
#include "toolkit/controls/ui_scroll_bar.h"

#include <algorithm>

namespace skiff {

void UIScrollBar::SetBarSize(float size) { bar_size_ = std::clamp(size, 0.0f, 1.0f); }

UIProgressBar::Span UIScrollBar::shown() const {
  float from = value() * (1 - bar_size_);
  return {from, from + bar_size_, from + bar_size_ / 2};
}

void UIScrollBar::Follow(float fraction, bool just_pressed) {
  if (just_pressed) {
    Span bar = shown();
    // A press beside the bar grips it by its middle.
    grip_ = fraction >= bar.from && fraction <= bar.to ? fraction - bar.from : bar_size_ / 2;
  }
  // A bar of full length has no room to move, and the division would be by zero.
  if (bar_size_ < 1) SetValue((fraction - grip_) / (1 - bar_size_));
}

}  // namespace skiff
