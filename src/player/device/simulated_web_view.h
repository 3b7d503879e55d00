// The web views of the simulated device. They fetch nothing: each is a white page that shows its
// address, just where the real one would be.
#pragma once

#include "engine/host/web_view.h"

namespace skiff {

class SimulatedWebViewHost : public WebViewHost {
 public:
  std::unique_ptr<NativeWebView> Open() override;

 private:
  int opened_ = 0;
};

}  // namespace skiff
