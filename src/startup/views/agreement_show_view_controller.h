// Shows the page behind one of the agreement's links, in a web view placed over a widget.
#pragma once

#include <optional>

#include "startup/views/built_in_view.h"
#include "toolkit/controls/ui_button.h"
#include "toolkit/text/ui_label.h"

namespace skiff {

struct AgreementShowView {
  void Bind(const Component& root);

  Ref<UILabel> TitleLabel;
  Ref<UIButton> CloseButton;
  Ref<UIButton> GoBackBtn;
  Ref<UIButton> GoForwardBtn;
  Ref<UIButton> ReloadBtn;
  Ref<UIButton> HomePageBtn;
  Ref<UIWidget> WebViewWidget;
};

class AgreementShowViewController : public BuiltInView<AgreementShowViewController> {
 public:
  // Opening the address that is shown already changes nothing.
  static AgreementShowViewController& OpenView(const std::string& title, const std::string& url);

 private:
  friend BuiltInView;

  void SetUp();
  void Show(const std::string& title, const std::string& url);

  AgreementShowView view_;
  std::optional<std::string> url_;
};

}  // namespace skiff
