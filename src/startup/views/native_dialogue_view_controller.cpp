/*
 * Shows a message with an OK and an optional cancel button in a single box. OpenView makes the box
 * or takes the open one, fills it through Show and then announces it. Both buttons end in Answer,
 * which gets the message's handler as a member pointer, closes the box and runs the handler.
 */
#include "startup/views/native_dialogue_view_controller.h"

#include "core/text/multi_language_manager.h"
#include "engine/base/text.h"
#include "startup/texts.h"

namespace skiff {
namespace {

constexpr Vector3 kLoneButtonPosition{0, -158, 0};

// A short caption is spread out to fill its button.
void SetCaption(UILabel& label, const std::string& caption) {
  // Counts code points, not bytes: two Chinese characters make 2, not 6, and get a spacing of 12;
  // three get 6.
  size_t characters = DecodeUtf8(caption).size();
  label.SetText(caption);
  label.SetSpacingX(characters < 3 ? 12 : characters == 3 ? 6 : 1);
}

}  // namespace

void NativeDialogueViewController::OpenView(Message message) {
  NativeDialogueViewController& box =
      Open(NativeDialogueViewPath, SceneObject::Find("/GameRoot/UIRoot"));
  // Runs for an open box too, since Open returns that one untouched.
  box.Show(std::move(message));
  DialogShown()("Message box", box.message_.text,
                ButtonsOf({box.simple_OKButton, box.simple_CancelButton}));
}

void NativeDialogueViewController::SetUp() {
  simple_InfoLabel = FindElement<UILabel>(*this, "SimpleWin/simple_InfoLabel");
  simple_OKButton = FindElement<UIButton>(*this, "SimpleWin/simple_OKButton");
  simple_OKLabel = FindElement<UILabel>(*this, "SimpleWin/simple_OKButton/simple_OKLabel");
  simple_CancelButton = FindElement<UIButton>(*this, "SimpleWin/simple_CancelButton");
  simple_CancelLabel =
      FindElement<UILabel>(*this, "SimpleWin/simple_CancelButton/simple_CancelLabel");

  // Must be read before the first Show, which may move the button to the lone position.
  ok_position_ = simple_OKButton->transform().local_position();
  simple_OKButton->onClick.Add([this] { Answer(&Message::okHandler); });
  simple_CancelButton->onClick.Add([this] { Answer(&Message::cancelHandler); });
}

void NativeDialogueViewController::Show(Message message) {
  message_ = std::move(message);
  simple_InfoLabel->SetPivotInPlace(message_.pivot);
  simple_InfoLabel->SetText(message_.text);
  SetCaption(*simple_OKLabel, message_.okLabel.value_or(LocalText(Texts::kOk)));
  SetCaption(*simple_CancelLabel, message_.cancelLabel.value_or(LocalText(Texts::kCancel)));

  bool can_cancel = bool(message_.cancelHandler);
  simple_CancelButton->object().SetActive(can_cancel);
  simple_OKButton->transform().SetLocalPosition(can_cancel ? ok_position_ : kLoneButtonPosition);
}

void NativeDialogueViewController::Answer(std::function<void()> Message::*handler) {
  // Copied out because CloseView destroys this controller and its message. No member may be used
  // after that call, and the handler is free to open a new box.
  std::function<void()> action = message_.*handler;
  CloseView();
  if (action) action();
}

}  // namespace skiff
