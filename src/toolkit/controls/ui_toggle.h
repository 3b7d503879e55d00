// A check box that a click switches, or a radio button when it shares a group with others.
#pragma once

#include "toolkit/input/ui_listener.h"
#include "toolkit/ui_callback_list.h"
#include "toolkit/widgets/ui_widget.h"

namespace skiff {

class UIToggle : public Component, public UIListener {
 public:
  // The active toggle of that group which is on, or null.
  static UIToggle* GetActiveToggle(int group);

  bool value() const { return value_; }
  // Switching it on first switches off the rest of its group. A change calls `onChange`.
  void SetValue(bool value);

  // Of the active toggles that share a group other than 0, only one is on.
  int group = 0;
  // Whether a click may switch off the one of its group that is on.
  bool optionCanBeNone = false;
  // Transparent while it is off.
  Ref<UIWidget> activeSprite;

  UICallbackList onChange;

 private:
  void OnEnable() override;
  void OnStart() override { Show(); }
  void OnClick() override;

  void SwitchOffOthers();
  void Show();

  bool value_ = false;
};

}  // namespace skiff
