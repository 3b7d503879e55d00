// The web views of the simulated device. They fetch nothing: the log says which page is on screen,
// and where.
#pragma once

#include "engine/host/web_view.h"

namespace skiff {

class SimulatedWebViewHost : public WebViewHost {
 public:
  std::unique_ptr<NativeWebView> Open() override;
};

}  // namespace skiff
