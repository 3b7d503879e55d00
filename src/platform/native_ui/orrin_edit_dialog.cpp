#include "platform/native_ui/orrin_edit_dialog.h"

#include "core/log/game_debug.h"
#include "engine/base/text.h"
#include "platform/device/android_api.h"
#include "platform/native_ui/orrin_edit_text_style.h"

namespace skiff::OrrinEditDialog {
namespace {

struct Dialog {
  State state = State::Hide;
  Ref<UIInput> input;
};

}  // namespace

State currentState() { return Slot<Dialog>().state; }
Ref<UIInput> currentInput() { return Slot<Dialog>().input; }

void Show(Ref<UIInput> input, const std::string& text, const OrrinEditTextStyle& style) {
  AndroidAPI::ShowEditDialog(text, style.java_object());
  Slot<Dialog>() = {State::WaitShow, input};
}

void Hide() {
  AndroidAPI::HideEditDialog();
  Slot<Dialog>().state = State::WaitHide;
}

void SetText(const std::string& text) { AndroidAPI::SetEditText(text); }

bool IsProcessing(Ref<UIInput> input) {
  return currentInput().handle() == input.handle() &&
         (currentState() == State::WaitShow || currentState() == State::Show);
}

void Release() {
  Hide();
  Slot<Dialog>().state = State::Hide;
  handlers() = {};
}

std::optional<std::string> InputValidate(const std::string& text) {
  std::optional<std::string> valid = text;
  if (const Callback& validate = handlers().onInputValidate) {
    Guarded([&] { valid = FromValue<decltype(valid)>(validate.CallOrThrow(text)); });
  }
  return valid;
}

void OnDialogShow() {
  Slot<Dialog>().state = State::Show;
  handlers().onInputCover();
}

void OnDialogHide() {
  Slot<Dialog>().state = State::Hide;
  handlers().onInputFinish();
}

void OnInputTextChanged(const std::optional<std::string>& text) {
  if (text) handlers().onInputTextChanged(*text);
}

void OnInputReturn() { handlers().onInputReturn(); }

void OnSoftInputHeight(const std::optional<std::string>& height) {
  GameDebug::Log("OnSoftInputHeight  " + std::to_string(ParseInt(height.value_or("")).value_or(0)));
}

}  // namespace skiff::OrrinEditDialog
