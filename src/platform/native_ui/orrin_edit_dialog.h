// Edits the text of an input field in a dialog of the Android host. The host's native messages move
// the state on, so off Android it stays at `WaitShow` or `WaitHide`. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "engine/base/slot.h"
#include "engine/reflect/callback.h"

namespace skiff {

class OrrinEditTextStyle;
class UIInput;

namespace OrrinEditDialog {

enum class State { WaitShow, Show, WaitHide, Hide };

struct Handlers {
  Callback onInputCover;        // the dialog is up and covers the field
  Callback onInputTextChanged;  // (text)
  Callback onInputReturn;
  Callback onInputFinish;    // the dialog is gone
  Callback onInputValidate;  // (text) -> text
};
inline Handlers& handlers() { return Slot<Handlers>(); }

State currentState();
// The field that the dialog was last opened for.
Ref<UIInput> currentInput();

void Show(Ref<UIInput> input, const std::string& text, const OrrinEditTextStyle& style);
void Hide();
void SetText(const std::string& text);
// Whether the dialog is up, or on its way, for this field.
bool IsProcessing(Ref<UIInput> input);
// Hides the dialog without waiting for it, and forgets the handlers.
void Release();
inline void Update() {}

// What `onInputValidate` makes of `text`; `text` itself when there is none, or it fails.
std::optional<std::string> InputValidate(const std::string& text);

void OnDialogShow();
void OnDialogHide();
void OnInputTextChanged(const std::optional<std::string>& text);
void OnInputReturn();
void OnSoftInputHeight(const std::optional<std::string>& height);

}  // namespace OrrinEditDialog

}  // namespace skiff
