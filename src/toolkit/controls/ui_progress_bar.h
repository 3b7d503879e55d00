// Shows a value from 0 to 1 by drawing that much of a sprite or texture.
#pragma once

#include "engine/base/signal.h"
#include "toolkit/ui_callback_list.h"
#include "toolkit/widgets/ui_basic_sprite.h"

namespace skiff {

class UIProgressBar : public Component {
 public:
  enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float value() const { return value_; }
  // Held within 0..1 and rounded to a step. A change calls `onChange`.
  void SetValue(float value);
  // Shows the value now rather than in the next layout pass.
  void ForceUpdate();

  // At its full length. The thumb, which is optional, is kept at the end of what is drawn.
  Ref<UIBasicSprite> foregroundWidget;
  Ref<Transform> thumb;
  FillDirection fillDirection = FillDirection::LeftToRight;
  // How many values it can take; any number when less than 2.
  int numberOfSteps = 0;

  UICallbackList onChange;

 protected:
  // A stretch of the bar, in fractions of its length along the fill direction.
  struct Span {
    float from, to, thumb;
  };

  virtual Span shown() const { return {0, value_, value_}; }
  // The fraction at which the current pointer is; not clamped. None without a widget to measure by.
  std::optional<float> PointerFraction() const;

 private:
  void OnEnable() override;
  void OnDisable() override { arranging_ = {}; }

  UIWidget* track() const;
  bool horizontal() const { return fillDirection <= FillDirection::RightToLeft; }
  float Oriented(float fraction) const;

  float value_ = 1;
  Subscription arranging_;
};

}  // namespace skiff
