/*
 * Keeps no state of its own: the slider's value is the state, and the thumb just follows what
 * SetState is given. OnWake must have found the children before SetState can show anything.
 */
#include "ui/widgets/slider_toggle.h"

#include "core/scene/scene_object_ext.h"
#include "core/text/bool_text.h"
#include "toolkit/controls/ui_button.h"
#include "toolkit/controls/ui_slider.h"
#include "toolkit/layout/ui_anchor.h"
#include "toolkit/widgets/ui_sprite.h"

namespace skiff {

bool SliderToggle::GetState() const { return slider_ && slider_->value() == 1; }

void SliderToggle::SetState(bool isOpen) {
  if (thumb_) {
    thumb_->side = isOpen ? UIAnchor::Side::Right : UIAnchor::Side::Left;
    thumb_->SetEnabled(true);
  }
  if (slider_) slider_->SetValue(isOpen ? 1 : 0);
}

void SliderToggle::OnClickSliderToggle() {
  // Any value but 0 turns it off, as does a missing slider.
  SetState(slider_ && slider_->value() == 0);
  bool open = GetState();
  Log::Info(BoolText(open));
  // The callback runs from a copy, so it may replace or clear the member meanwhile.
  if (auto callback = OnSliderToggleClick) callback(open);
}

UISprite* SliderToggle::sprite() const { return object().GetComponent<UISprite>(); }

void SliderToggle::OnWake() {
  if (auto* button = object().GetComponent<UIButton>()) {
    // The Ref lets a click that comes after this component is gone do nothing.
    button->onClick.Set([self = Ref(this)] {
      if (self) self->OnClickSliderToggle();
    });
  }
  slider_ = SceneObjectExt::FindScript<UISlider>(&object(), "Slider");
  thumb_ = SceneObjectExt::FindScript<UIAnchor>(&object(), "Thumb");
}

}  // namespace skiff
