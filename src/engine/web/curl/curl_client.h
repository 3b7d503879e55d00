// Carries out every HTTP transfer on one thread, so that speed does not depend on the frame rate
// and connections are reused. It lives in a slot and ends its thread when the engine stops.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/signal.h"

namespace skiff {

struct Transfer;

class CurlClient {
 public:
  // The host name or address in an HTTP URL. Throws when the URL is malformed or names none.
  static std::string HostOf(const std::string& url);

  CurlClient();
  ~CurlClient();

  void Start(std::shared_ptr<Transfer> transfer);

 private:
  void Run();
  void Stop();

  void* multi_;
  std::mutex mutex_;
  std::vector<std::shared_ptr<Transfer>> waiting_;
  bool stopping_ = false;
  std::thread thread_;
  Subscription on_engine_stopping_;
};

}  // namespace skiff
