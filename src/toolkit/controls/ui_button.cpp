/*
 * Turns input events into a state and a tint, and passes clicks on while the button is enabled.
 * The event methods record hovering and holding, and ShowState derives the rest from them.
 */
#include "toolkit/controls/ui_button.h"

#include "engine/physics/collider.h"

namespace skiff {

bool UIButton::is_enabled() const {
  const Collider* collider = object().GetComponent<Collider>();
  return enabled() && (!collider || collider->enabled());
}

void UIButton::SetIsEnabled(bool enabled) {
  if (Collider* collider = object().GetComponent<Collider>()) {
    collider->SetEnabled(enabled);
  } else {
    SetEnabled(enabled);
  }
  // Switching the collider alone doesn't reach OnEnable or OnDisable, so the tint is refreshed
  // here.
  ShowState();
}

void UIButton::OnClick() {
  if (is_enabled()) onClick();
}

void UIButton::OnHover(bool over) {
  hovered_ = over;
  ShowState();
}

void UIButton::OnPress(bool down) {
  held_ = down;
  ShowState();
}

// A drag is no click, so the button stops looking pressed.
void UIButton::OnDragStart() { OnPress(false); }

void UIButton::OnDisable() {
  hovered_ = held_ = false;
  ShowState();
}

void UIButton::ShowState() {
  state_ = !is_enabled() ? State::Disabled
           : held_       ? State::Pressed
           : hovered_    ? State::Hover
                         : State::Normal;
  // Indexed by State, so the order must match the enum.
  const Color shades[] = {Color(), hover, pressed, disabledColor};

  // Clears the previous widget first, as target may have changed since.
  if (tinted_) tinted_->SetShade({});
  tinted_ = target ? target.get() : object().GetComponent<UIWidget>();
  if (tinted_) tinted_->SetShade(shades[int(state_)]);
}

}  // namespace skiff
