#include "platform/native_ui/orrin_edit_text_style.h"

#include "core/log/game_debug.h"
#include "platform/device/android_api.h"

namespace skiff {
namespace {

// Android's gravity values; all three centre vertically.
int GravityOf(MirelText::Alignment alignment) {
  if (alignment == MirelText::Alignment::Left) return 19;
  if (alignment == MirelText::Alignment::Right) return 21;
  return 17;
}

int InputModeOf(UIInput::KeyboardType keyboard) {
  switch (keyboard) {
    case UIInput::KeyboardType::EmailAddress:
      return 1;
    case UIInput::KeyboardType::NumbersAndPunctuation:
    case UIInput::KeyboardType::NumberPad:
      return 2;
    case UIInput::KeyboardType::PhonePad:
      return 3;
    case UIInput::KeyboardType::URL:
      return 4;
    default:
      return 0;
  }
}

}  // namespace

OrrinEditTextStyle::OrrinEditTextStyle() {
  try {
    if (auto type = AndroidAPI::GetAndroidJavaClass(kJavaClass)) java_object_ = type->NewObject();
  } catch (const JavaException& failure) {
    GameDebug::LogException(failure);
  }
}

void OrrinEditTextStyle::SetTextColor(Color color) {
  text_color_ = color;
  Mirror("textColorA", ToInt(color.a * 255));
  Mirror("textColorR", ToInt(color.r * 255));
  Mirror("textColorG", ToInt(color.g * 255));
  Mirror("textColorB", ToInt(color.b * 255));
}

void OrrinEditTextStyle::SetAlignment(MirelText::Alignment alignment) {
  alignment_ = alignment;
  Mirror("alignment", GravityOf(alignment));
}

void OrrinEditTextStyle::SetInputMode(UIInput::KeyboardType keyboard) {
  input_mode_ = keyboard;
  Mirror("inputMode", InputModeOf(keyboard));
}

void OrrinEditTextStyle::SetInputFlag(UIInput::InputType type) {
  input_flag_ = type;
  Mirror("inputFlag", type == UIInput::InputType::Password ? 1 : 0);
}

void OrrinEditTextStyle::SetInputReturn(UIInput::OnReturnKey action) {
  input_return_ = action;
  Mirror("inputReturn", action == UIInput::OnReturnKey::Submit ? 1 : 0);
}

void OrrinEditTextStyle::Mirror(const std::string& field, const JavaValue& value) {
  try {
    if (java_object_) java_object_->SetField(field, value);
  } catch (const JavaException& failure) {
    GameDebug::LogException(failure);
  }
}

}  // namespace skiff
