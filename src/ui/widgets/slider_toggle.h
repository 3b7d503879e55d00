// An on/off switch, beside a button whose clicks it takes over. It shows its state on the slider of
// the child "Slider", and by the side to which it anchors the child "Thumb".
#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

namespace skiff {

class UIAnchor;
class UISlider;
class UISprite;

class SliderToggle final : public Component {
 public:
  bool GetState() const;
  void SetState(bool isOpen);
  void OnClickSliderToggle();

  UISprite* sprite() const;

  // After a click, with the new state.
  std::function<void(bool)> OnSliderToggleClick;

 private:
  void OnWake() override;
  void OnDestroy() override { OnSliderToggleClick = nullptr; }

  Ref<UISlider> slider_;
  Ref<UIAnchor> thumb_;
};

}  // namespace skiff
