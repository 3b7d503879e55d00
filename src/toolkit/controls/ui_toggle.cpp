/*
 * Keeps the sprite and the group in step with the value: a change is shown first, then the others
 * of the group go off, and only then is it reported.
 */
#include "toolkit/controls/ui_toggle.h"

#include "engine/scene/scenes.h"

namespace skiff {

UIToggle* UIToggle::GetActiveToggle(int group) {
  for (UIToggle* toggle : FindComponents<UIToggle>()) {
    if (toggle->active() && toggle->group == group && toggle->value_) return toggle;
  }
  return nullptr;
}

void UIToggle::SetValue(bool value) {
  if (value == value_) return;
  value_ = value;
  Show();
  SwitchOffOthers();
  // One of the others' callbacks may have switched it back, and reported that.
  if (value_ == value) onChange();
}

void UIToggle::OnEnable() {
  Show();
  SwitchOffOthers();
}

void UIToggle::OnClick() {
  if (!value_ || group == 0 || optionCanBeNone) SetValue(!value_);
}

void UIToggle::SwitchOffOthers() {
  if (!value_ || group == 0 || !active()) return;
  for (UIToggle* other : FindComponents<UIToggle>()) {
    // `value_` is tested again for each one, since a callback of an earlier one may have switched
    // this toggle off.
    if (value_ && other != this && other->active() && other->group == group) other->SetValue(false);
  }
}

void UIToggle::Show() {
  if (activeSprite) activeSprite->SetAlpha(value_ ? 1 : 0);
}

}  // namespace skiff
