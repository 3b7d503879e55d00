/*
 * Asks the player to accept the agreement and passes the answer to a callback. Agreeing answers at
 * once, while closing or refusing first opens a confirmation. The buttons use static functions
 * that look up the open view when they run, so a late press does not depend on a controller that
 * has gone.
 */
#include "startup/views/agreement_view_controller.h"

#include "core/log/game_debug.h"
#include "core/text/multi_language_manager.h"
#include "settings/game_setting.h"
#include "startup/texts.h"
#include "startup/views/agreement_show_view_controller.h"
#include "startup/views/native_dialogue_view_controller.h"
#include "toolkit/input/ui_camera.h"

namespace skiff {

void AgreementView::Bind(const Component& root) {
  CloseButton = FindElement<UIButton>(root, "Container/Content/CloseBtn");
  AgreeButton = FindElement<UIButton>(root, "Container/Content/AgreeButton");
  NotAgreeButton = FindElement<UIButton>(root, "Container/Content/NotAgreeButton");
  ContentLabel = FindElement<UILabel>(root, "Container/Content/ScrollView/Label");
  eventListener = &UIEventListener::Get(ContentLabel->object());
}

AgreementViewController& AgreementViewController::OpenView(std::function<void(bool)> callback) {
  AgreementViewController& controller = Open("Built-inAssets/AgreementView");
  controller.callback_ = std::move(callback);
  // Announced after the callback is stored, so that a listener that answers at once still reaches
  // it.
  DialogShown()("Agreement", TextOf(controller.object()), ButtonsOf(controller.object()));
  return controller;
}

void AgreementViewController::SetUp() {
  view_.Bind(*this);
  view_.CloseButton->onClick.Add(AskToConfirmRefusal);
  view_.NotAgreeButton->onClick.Add(AskToConfirmRefusal);
  view_.AgreeButton->onClick.Add([] { Answer(true); });
  // The flag is ignored, so each press event is handled alike. A repeat on the same link changes
  // nothing while its page is shown.
  view_.eventListener->onPress = [this](SceneObject&, bool) { OnPressContent(); };
  // When there is no local text, the label keeps what the template gave it.
  if (std::string text = LocalText(Texts::kAgreement); !text.empty())
    view_.ContentLabel->SetText(text);
}

void AgreementViewController::OnPressContent() {
  std::optional<std::string> link =
      view_.ContentLabel->GetUrlAtPosition(UICamera::last_hit().point);
  if (!link) return;
  GameDebug::Log("OnPressContentBtn urlMsg=" + *link);
  const GameSetting::Values& settings = GameSetting::Current();
  // Link "2" opens the privacy page; any other, such as "1", opens the user page.
  AgreementShowViewController::OpenView("", link == "2" ? settings.privacy_url : settings.user_url);
}

void AgreementViewController::AskToConfirmRefusal() {
  // The OK button gets no handler here, so thinking again gives no answer and the callback stays
  // stored.
  NativeDialogueViewController::OpenView({.text = LocalText(Texts::kConfirmRefusal),
                                          .cancelHandler = [] { Answer(false); },
                                          .okLabel = LocalText(Texts::kThinkAgain),
                                          .cancelLabel = LocalText(Texts::kRefuse)});
}

void AgreementViewController::Answer(bool agreed) {
  if (!instance()) return;
  // Moved out before `CloseView`, since the controller that owns it may go with the view. It is
  // called last, when this view no longer needs anything.
  std::function<void(bool)> callback = std::move(instance()->callback_);
  CloseView();
  if (callback) callback(agreed);
}

}  // namespace skiff
