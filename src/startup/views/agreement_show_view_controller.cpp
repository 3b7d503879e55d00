/*
 * Shows a titled web page inside a built-in view. `SetUp` binds the elements and has to come
 * before `Show`, which writes the title and places the web view over the bound widget.
 */
#include "startup/views/agreement_show_view_controller.h"

#include "core/log/game_debug.h"
#include "platform/native_ui/web_view_frame_helper.h"

namespace skiff {

// The paths follow the template's object tree, so renaming an object there needs the same change
// here.
void AgreementShowView::Bind(const Component& root) {
  TitleLabel = FindElement<UILabel>(root, "Container/TitleLabel");
  CloseButton = FindElement<UIButton>(root, "Container/WinCloseBtn");
  GoBackBtn = FindElement<UIButton>(root, "Container/ToolbarGroup/GoBackBtn");
  GoForwardBtn = FindElement<UIButton>(root, "Container/ToolbarGroup/GoForwardBtn");
  ReloadBtn = FindElement<UIButton>(root, "Container/ToolbarGroup/ReloadBtn");
  HomePageBtn = FindElement<UIButton>(root, "Container/ToolbarGroup/HomePageBtn");
  WebViewWidget = FindElement<UIWidget>(root, "Container/webView");
}

AgreementShowViewController& AgreementShowViewController::OpenView(const std::string& title,
                                                                   const std::string& url) {
  AgreementShowViewController& controller = Open("Built-inAssets/AgreementShowView");
  controller.Show(title, url);
  return controller;
}

void AgreementShowViewController::SetUp() {
  view_.Bind(*this);
  view_.CloseButton->onClick.Add(CloseView);
  // Leaves the view, rather than going back a page within it.
  view_.GoBackBtn->onClick.Add(CloseView);
}

void AgreementShowViewController::Show(const std::string& title, const std::string& url) {
  // Stores the new address while comparing the old one. On the first call there is no old one, so
  // even an empty address goes on.
  if (std::exchange(url_, url) == url) return;
  view_.TitleLabel->SetText(title);
  WebView* page = WebViewFrameHelper::CreateWebView(view_.WebViewWidget);
  // Without a web view the title is still set, but no page is loaded.
  if (!page) return;
  page->SetUseWideViewPort(true);
  page->SetLoadWithOverviewMode(true);
  page->Load(url);
  GameDebug::Log(url);
  page->Show({.fade = false, .edge = WebViewEdge::None, .seconds = 0.4f});
}

}  // namespace skiff
