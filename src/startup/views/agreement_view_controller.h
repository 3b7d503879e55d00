// The user agreement of the first run, with its two links. A refusal must be confirmed.
#pragma once

#include <functional>

#include "startup/views/built_in_view.h"
#include "toolkit/controls/ui_button.h"
#include "toolkit/input/ui_event_listener.h"
#include "toolkit/text/ui_label.h"

namespace skiff {

struct AgreementView {
  void Bind(const Component& root);

  Ref<UIButton> CloseButton;
  Ref<UIButton> AgreeButton;
  Ref<UIButton> NotAgreeButton;
  Ref<UILabel> ContentLabel;
  Ref<UIEventListener> eventListener;
};

class AgreementViewController : public BuiltInView<AgreementViewController> {
 public:
  // The view has closed by the time `callback` gets the answer.
  static AgreementViewController& OpenView(std::function<void(bool agreed)> callback);

  const AgreementView& view() const { return view_; }

 private:
  friend BuiltInView;

  void SetUp();
  void OnPressContent();
  static void AskToConfirmRefusal();
  static void Answer(bool agreed);

  AgreementView view_;
  std::function<void(bool)> callback_;
};

}  // namespace skiff
