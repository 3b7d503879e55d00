#include "player/device/simulated_web_view.h"

#include <fmt/core.h>

#include <utility>

#include "engine/base/log.h"

namespace skiff {
namespace {

class SimulatedWebView : public NativeWebView {
 public:
  void SetLayout(const WebViewLayout& layout) override {
    if (std::exchange(frame_, layout.frame) != layout.frame) Report();
  }
  void Load(const std::string& url) override {
    url_ = url;
    Report();
  }
  void Show(const WebViewTransition&) override {
    shown_ = true;
    Report();
  }
  void Hide() override {
    shown_ = false;
    Log::Info("Device: the web view hides " + url_);
  }

 private:
  void Report() const {
    if (!shown_) return;
    Log::Info(fmt::format("Device: the web view shows {} at {:.0f}, {:.0f} in {:.0f} x {:.0f}",
                          url_, frame_.x, frame_.y, frame_.width, frame_.height));
  }

  Rect frame_;
  std::string url_;
  bool shown_ = false;
};

}  // namespace

std::unique_ptr<NativeWebView> SimulatedWebViewHost::Open() {
  return std::make_unique<SimulatedWebView>();
}

}  // namespace skiff
