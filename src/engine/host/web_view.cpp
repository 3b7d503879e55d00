#include "engine/host/web_view.h"

#include "engine/base/slot.h"

namespace skiff {

void WebView::SetFrame(Rect frame) {
  layout_.frame = frame;
  SendLayout();
}

void WebView::SetUseWideViewPort(bool wide) {
  layout_.wide_view_port = wide;
  SendLayout();
}

void WebView::SetLoadWithOverviewMode(bool overview) {
  layout_.overview_mode = overview;
  SendLayout();
}

void WebView::Load(std::string url) {
  url_ = std::move(url);
  if (native_) native_->Load(url_);
}

void WebView::Show(WebViewTransition transition) {
  if (std::exchange(shown_, true)) return;
  if (native_ && active()) native_->Show(transition);
}

void WebView::Hide() {
  if (!std::exchange(shown_, false)) return;
  if (native_ && active()) native_->Hide();
}

void WebView::OnWake() {
  if (!Service<WebViewHost>()) return;
  native_ = Service<WebViewHost>()->Open();
  SendLayout();
  if (!url_.empty()) native_->Load(url_);
}

void WebView::OnEnable() {
  if (native_ && shown_) native_->Show({});
}

void WebView::OnDisable() {
  if (native_ && shown_) native_->Hide();
}

void WebView::SendLayout() {
  if (native_) native_->SetLayout(layout_);
}

}  // namespace skiff
