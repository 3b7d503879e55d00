#include "engine/input/key_code.h"

#include "engine/reflect/describe.h"

namespace skiff {
namespace {

using enum KeyCode;

// clang-format off
const auto kKeyCode = DescribeEnum<KeyCode>("KeyCode", "The keys. Android's back button is Escape.", {
    {"None", None}, {"Backspace", Backspace}, {"Tab", Tab}, {"Return", Return}, {"Pause", Pause},
    {"Escape", Escape}, {"Space", Space}, {"Quote", Quote}, {"Comma", Comma}, {"Minus", Minus},
    {"Period", Period}, {"Slash", Slash}, {"Alpha0", Alpha0}, {"Alpha1", Alpha1},
    {"Alpha2", Alpha2}, {"Alpha3", Alpha3}, {"Alpha4", Alpha4}, {"Alpha5", Alpha5},
    {"Alpha6", Alpha6}, {"Alpha7", Alpha7}, {"Alpha8", Alpha8}, {"Alpha9", Alpha9},
    {"Semicolon", Semicolon}, {"Equals", Equals}, {"LeftBracket", LeftBracket},
    {"Backslash", Backslash}, {"RightBracket", RightBracket}, {"BackQuote", BackQuote}, {"A", A},
    {"B", B}, {"C", C}, {"D", D}, {"E", E}, {"F", F}, {"G", G}, {"H", H}, {"I", I}, {"J", J},
    {"K", K}, {"L", L}, {"M", M}, {"N", N}, {"O", O}, {"P", P}, {"Q", Q}, {"R", R}, {"S", S},
    {"T", T}, {"U", U}, {"V", V}, {"W", W}, {"X", X}, {"Y", Y}, {"Z", Z}, {"Delete", Delete},
    {"Keypad0", Keypad0}, {"Keypad1", Keypad1}, {"Keypad2", Keypad2}, {"Keypad3", Keypad3},
    {"Keypad4", Keypad4}, {"Keypad5", Keypad5}, {"Keypad6", Keypad6}, {"Keypad7", Keypad7},
    {"Keypad8", Keypad8}, {"Keypad9", Keypad9}, {"KeypadPeriod", KeypadPeriod},
    {"KeypadDivide", KeypadDivide}, {"KeypadMultiply", KeypadMultiply},
    {"KeypadMinus", KeypadMinus}, {"KeypadPlus", KeypadPlus}, {"KeypadEnter", KeypadEnter},
    {"KeypadEquals", KeypadEquals}, {"UpArrow", UpArrow}, {"DownArrow", DownArrow},
    {"RightArrow", RightArrow}, {"LeftArrow", LeftArrow}, {"Insert", Insert}, {"Home", Home},
    {"End", End}, {"PageUp", PageUp}, {"PageDown", PageDown}, {"F1", F1}, {"F2", F2}, {"F3", F3},
    {"F4", F4}, {"F5", F5}, {"F6", F6}, {"F7", F7}, {"F8", F8}, {"F9", F9}, {"F10", F10},
    {"F11", F11}, {"F12", F12}, {"NumLock", NumLock}, {"CapsLock", CapsLock},
    {"ScrollLock", ScrollLock}, {"RightShift", RightShift}, {"LeftShift", LeftShift},
    {"RightControl", RightControl}, {"LeftControl", LeftControl}, {"RightAlt", RightAlt},
    {"LeftAlt", LeftAlt}, {"RightCommand", RightCommand}, {"LeftCommand", LeftCommand},
});
// clang-format on

}  // namespace
}  // namespace skiff
