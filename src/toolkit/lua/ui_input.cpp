/*
 * Gives scripts the text field and its three enums by name. The constants are built with the
 * program's globals, from top to bottom, so the enums are described before the class that uses
 * them. Validation needs a translation: the field's validator works on single UTF-32 characters,
 * while scripts take and give strings. ScriptValidator stands between the two, SetValidator wraps
 * a script's function in it, and ValidatorOf takes the function out again.
 */
#include "toolkit/text/ui_input.h"

#include "engine/base/text.h"
#include "engine/reflect/describe.h"

namespace skiff {
namespace {

using InputType = UIInput::InputType;
using KeyboardType = UIInput::KeyboardType;
using OnReturnKey = UIInput::OnReturnKey;

// To scripts a character is a string of one.
struct ScriptValidator {
  // The length is checked after decoding, so an "é" of two bytes still counts as one character. If
  // a script answers "A" to a typed "a", the result is A; nil, a number, "" or "AB" all give 0.
  char32_t operator()(const std::string& text, int index, char32_t typed) const {
    Value answer = callback(text, index, EncodeUtf8({&typed, 1}));
    std::u32string accepted = answer.is(Value::Kind::Text) ? DecodeUtf8(answer.text()) : U"";
    return accepted.size() == 1 ? accepted[0] : 0;
  }
  Callback callback;
};

// std::function::target matches only the exact type held, so this is null both when no validator
// is set and when native code has set one of another type. A script reads back its own function,
// not the wrapper.
Callback ValidatorOf(UIInput& input) {
  const auto* validator = input.onValidate.target<ScriptValidator>();
  return validator ? validator->callback : nullptr;
}

void SetValidator(UIInput& input, Callback callback) {
  // An empty callback has to empty onValidate as well. Wrapped in a ScriptValidator it would make
  // onValidate look set, and the next validation would call an empty function.
  input.onValidate = callback ? UIInput::OnValidate(ScriptValidator{callback}) : nullptr;
}

const auto kInputType = DescribeEnum<InputType>("UIInput.InputType", "A password shows as \"*\".",
                                                {{"Standard", InputType::Standard},
                                                 {"AutoCorrect", InputType::AutoCorrect},
                                                 {"Password", InputType::Password}});

const auto kKeyboardType = DescribeEnum<KeyboardType>(
    "UIInput.KeyboardType", "The keyboard that a native edit dialog offers.",
    {{"Default", KeyboardType::Default},
     {"ASCIICapable", KeyboardType::ASCIICapable},
     {"NumbersAndPunctuation", KeyboardType::NumbersAndPunctuation},
     {"URL", KeyboardType::URL},
     {"NumberPad", KeyboardType::NumberPad},
     {"PhonePad", KeyboardType::PhonePad},
     {"NamePhonePad", KeyboardType::NamePhonePad},
     {"EmailAddress", KeyboardType::EmailAddress}});

const auto kOnReturnKey = DescribeEnum<OnReturnKey>(
    "UIInput.OnReturnKey", "By default Return submits when the label has room for only one line.",
    {{"Default", OnReturnKey::Default},
     {"Submit", OnReturnKey::Submit},
     {"NewLine", OnReturnKey::NewLine}});

// A write to cursorPosition selects from index to index, so it collapses any selection to a caret;
// Select takes the two ends apart. A Doc belongs to the entry just before it, so the two must be
// moved together.
const auto kInput =
    Describe<UIInput, Component>("UIInput", "A text field. Its object needs a collider.")
        .Stored("label", &UIInput::label, &UIInput::SetLabel)
        .Doc("Without one set, the first label on or below its object.")
        .Stored("inputType", &UIInput::inputType)
        .Stored("keyboardType", &UIInput::keyboardType)
        .Stored("onReturnKey", &UIInput::onReturnKey)
        .Stored("characterLimit", &UIInput::characterLimit)
        .Doc("0 for none.")
        .Stored("activeTextColor", &UIInput::activeTextColor)
        .Doc("Without one set, the colour that the label has at first.")
        .Stored("defaultColor", &UIInput::defaultColor)
        .Stored("selectionColor", &UIInput::selectionColor)
        .Stored("defaultText", &UIInput::default_text, &UIInput::SetDefaultText)
        .Doc("Shown while the field is empty and not selected.")
        .Stored("value", &UIInput::value, &UIInput::SetValue)
        .Property("isSelected", &UIInput::is_selected, &UIInput::SetIsSelected)
        .Property("cursorPosition", &UIInput::cursor_position,
                  [](UIInput& input, int index) { input.Select(index, index); })
        .Doc("The number of characters before the caret.")
        .Property("selectionStart", &UIInput::selection_start)
        .Property("onSubmit", &UIInput::onSubmit)
        .Property("onChange", &UIInput::onChange)
        .Property("onFocusChange", &UIInput::onFocusChange)
        .Property("onValidate", &ValidatorOf, &SetValidator)
        .Doc("Gets (text, index, character) for each one typed; gives the one to take, or nil.")
        .Method("Select(start, cursor)", &UIInput::Select)
        .Method("Submit()", &UIInput::Submit);

}  // namespace
}  // namespace skiff
