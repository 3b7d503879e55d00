/*
 * Describes the button and the toggle to the reflection layer, each as a component of its own. In
 * both, what must take effect at once goes through a setter, and the plain settings are bound to
 * their members.
 */
#include "toolkit/controls/ui_button.h"
#include "engine/reflect/describe.h"
#include "toolkit/controls/ui_toggle.h"

namespace skiff {
namespace {

using State = UIButton::State;

const auto kState = DescribeEnum<State>("UIButton.State", "How a button looks.",
                                        {{"Normal", State::Normal},
                                         {"Hover", State::Hover},
                                         {"Pressed", State::Pressed},
                                         {"Disabled", State::Disabled}});

// `isEnabled` pairs a getter with a setter, while `state` can only be read here. The target and
// the colours are assigned without a call into the button.
const auto kUIButton =
    Describe<UIButton, Component>(
        "UIButton", "Calls `onClick` when its object, which needs a collider, is clicked.")
        .Property("onClick", &UIButton::onClick)
        .Property("isEnabled", &UIButton::is_enabled, &UIButton::SetIsEnabled)
        .Property("state", &UIButton::state)
        .Stored("target", &UIButton::target)
        .Doc("The widget that the three colours tint; without one, that of its own object.")
        .Stored("hover", &UIButton::hover)
        .Stored("pressed", &UIButton::pressed)
        .Stored("disabledColor", &UIButton::disabledColor);

// Of these, `value` alone is written through a method. Assigning `group` or `optionCanBeNone` runs
// no code of the toggle at that moment.
const auto kUIToggle =
    Describe<UIToggle, Component>("UIToggle", "A check box, or a radio button when it has a group.")
        .Stored("group", &UIToggle::group)
        .Doc("Of the active toggles that share a group other than 0, only one is on.")
        .Stored("optionCanBeNone", &UIToggle::optionCanBeNone)
        .Stored("activeSprite", &UIToggle::activeSprite)
        .Doc("A widget that shows only while it is on.")
        .Stored("value", &UIToggle::value, &UIToggle::SetValue)
        .Property("onChange", &UIToggle::onChange)
        .Static("GetActiveToggle(group)", &UIToggle::GetActiveToggle);

}  // namespace
}  // namespace skiff
