// Calls its click list when its object is clicked, and tints a widget to show its state.
#pragma once

#include "toolkit/input/ui_listener.h"
#include "toolkit/ui_callback_list.h"
#include "toolkit/widgets/ui_widget.h"

namespace skiff {

class UIButton : public Component, public UIListener {
 public:
  enum class State { Normal, Hover, Pressed, Disabled };

  // Switches the collider of its object; without one, the button itself.
  bool is_enabled() const;
  void SetIsEnabled(bool enabled);
  State state() const { return state_; }

  UICallbackList onClick;

  // The widget to tint; without one, that of its own object.
  Ref<UIWidget> target;
  // Each multiplies the colour that the widget has in the normal state.
  Color hover{0.92f, 0.92f, 0.92f};
  Color pressed{0.72f, 0.72f, 0.72f};
  Color disabledColor{0.5f, 0.5f, 0.5f};

 protected:
  void OnClick() override;
  void OnHover(bool over) override;
  void OnPress(bool down) override;
  void OnDragStart() override;
  void OnEnable() override { ShowState(); }
  void OnDisable() override;

 private:
  void ShowState();

  State state_ = State::Normal;
  bool hovered_ = false;
  bool held_ = false;
  Ref<UIWidget> tinted_;
};

}  // namespace skiff
