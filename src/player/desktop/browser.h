// The desktop's web browser, which also stands in for an embedded web view.
#pragma once

#include <string>
#include <vector>

#include "engine/host/web_view.h"

namespace skiff {

class Browser {
 public:
  explicit Browser(std::string opener = "xdg-open") : opener_(std::move(opener)) {}

  // Does not wait. Addresses come from servers, so only an http or https one is opened: the opener
  // would take others for options, files or programs. A refusal or failure logs a warning.
  bool Open(const std::string& url);

 private:
  std::string opener_;
  std::vector<int> started_;  // processes not yet reaped
};

// Its views hand each page that they are to show to `Host::open_url`, once.
class BrowserWebViewHost : public WebViewHost {
 public:
  std::unique_ptr<NativeWebView> Open() override;
};

}  // namespace skiff
