// A web page that the host shows over a rectangle of the screen.
#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace skiff {

// The screen edge that a page slides in from.
enum class WebViewEdge { None, Top, Left, Bottom, Right };

struct WebViewLayout {
  Rect frame;                   // in pixels, from the top-left corner of the screen
  bool wide_view_port = false;  // the page is laid out as wide as it asks to be
  bool overview_mode = false;   // and starts zoomed out to fit the frame
};

struct WebViewTransition {
  bool fade = false;
  WebViewEdge edge = WebViewEdge::None;
  float seconds = 0;
};

// The host's side of one view. It starts hidden, and closes when it is dropped.
class NativeWebView {
 public:
  virtual ~NativeWebView() = default;

  virtual void SetLayout(const WebViewLayout& layout) = 0;
  virtual void Load(const std::string& url) = 0;
  virtual void Show(const WebViewTransition& transition) = 0;
  virtual void Hide() = 0;
};

// A `Service`. Without it a `WebView` shows nothing.
class WebViewHost {
 public:
  virtual ~WebViewHost() = default;

  virtual std::unique_ptr<NativeWebView> Open() = 0;
};

// The page is on screen while it is shown and this component is active.
class WebView : public Component {
 public:
  Rect frame() const { return layout_.frame; }
  void SetFrame(Rect frame);
  void SetUseWideViewPort(bool wide);
  void SetLoadWithOverviewMode(bool overview);

  const std::string& url() const { return url_; }
  void Load(std::string url);

  bool shown() const { return shown_; }
  void Show(WebViewTransition transition = {});
  void Hide();

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { native_.reset(); }

  void SendLayout();

  std::unique_ptr<NativeWebView> native_;
  WebViewLayout layout_;
  std::string url_;
  bool shown_ = false;
};

}  // namespace skiff
