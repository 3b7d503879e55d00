// The one modal message box of start-up. Opening it again replaces the message. A button closes
// the box before its handler runs.
#pragma once

#include <functional>
#include <optional>

#include "engine/base/signal.h"
#include "startup/views/built_in_view.h"
#include "toolkit/controls/ui_button.h"
#include "toolkit/text/ui_label.h"

namespace skiff {

class NativeDialogueViewController : public BuiltInView<NativeDialogueViewController> {
 public:
  static constexpr char NativeDialogueViewPath[] = "Built-inAssets/NativeDialogueView";

  struct Message {
    std::string text;
    std::function<void()> okHandler;
    std::function<void()> cancelHandler;  // without one there is no cancel button
    UIPivot pivot = UIPivot::Center;
    std::optional<std::string> okLabel;
    std::optional<std::string> cancelLabel;
  };

  // Raises `DialogShown` with the text and the buttons.
  static void OpenView(Message message);

  const Message& message() const { return message_; }

 private:
  friend BuiltInView;

  void SetUp();
  void Show(Message message);
  void Answer(std::function<void()> Message::*handler);

  Message message_;
  Vector3 ok_position_{0};  // as the template has it, beside the cancel button

  Ref<UILabel> simple_InfoLabel;
  Ref<UIButton> simple_OKButton;
  Ref<UILabel> simple_OKLabel;
  Ref<UIButton> simple_CancelButton;
  Ref<UILabel> simple_CancelLabel;
};

}  // namespace skiff
