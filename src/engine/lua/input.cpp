/*
 * Lets scripts poll the mouse, touches, keys, typed text and clipboard. Touches cross over as
 * tables made by the converter below, while the other entries hand over what the input functions
 * return. The clipboard is the only entry that scripts can assign.
 */
#include "engine/input/input.h"

#include "engine/reflect/describe.h"

namespace skiff {

// This specialisation has to come before the `touches` property, since a template must be
// specialised before its first use. It stays outside the unnamed namespace because the primary
// template belongs to `skiff`.
template <>
struct Converter<Touch> {
  static Value To(const Touch& touch) {
    Table table;
    table.Add("fingerId", ToValue(touch.finger_id));
    table.Add("phase", ToValue(touch.phase));
    table.Add("position", ToValue(touch.position));
    table.Add("deltaPosition", ToValue(touch.delta));
    return ToValue(std::move(table));
  }
  // The type text is written by hand, so a key added or renamed in `To` has to be changed here
  // too.
  static std::string Name() {
    return "{fingerId: integer, phase: TouchPhase, position: Vector2, deltaPosition: Vector2}";
  }
};

namespace {

using enum TouchPhase;

// The bare enumerators come from the `using enum` above.
const auto kTouchPhase = DescribeEnum<TouchPhase>("TouchPhase", "What a finger did in this frame.",
                                                  {{"Began", Began},
                                                   {"Moved", Moved},
                                                   {"Stationary", Stationary},
                                                   {"Ended", Ended},
                                                   {"Canceled", Canceled}});

// `touches` copies the range into a vector, which converts touch by touch; `touchCount` reads the
// size without building any tables.
const auto kInput =
    DescribeStatics("Input",
                    "The mouse, touches and keys in this frame. Positions are pixels from the "
                    "bottom left; the mouse buttons are 0 (left), 1 (right) and 2 (middle).")
        .Static("GetKey(key)", &Input::GetKey)
        .Doc("Whether it is held.")
        .Static("GetKeyDown(key)", &Input::GetKeyDown)
        .Doc("Whether it went down in this frame.")
        .Static("GetKeyUp(key)", &Input::GetKeyUp)
        .Static("GetMouseButton(button)", &Input::GetMouseButton)
        .Static("GetMouseButtonDown(button)", &Input::GetMouseButtonDown)
        .Static("GetMouseButtonUp(button)", &Input::GetMouseButtonUp)
        .StaticProperty("mousePosition", &Input::MousePosition)
        .StaticProperty("mouseScrollDelta", &Input::ScrollDelta)
        .StaticProperty("touchCount", [] { return Input::Touches().size(); })
        .StaticProperty(
            "touches", [] { return std::vector(Input::Touches().begin(), Input::Touches().end()); })
        .StaticProperty("inputString", &Input::TypedText)
        .Doc("The text typed in this frame.")
        .StaticProperty("clipboard", &Input::Clipboard, &Input::SetClipboard);

}  // namespace
}  // namespace skiff
