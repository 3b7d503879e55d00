// Ends the process, and says during which call, when one hangs or takes memory without end. Time is
// the processor's, so that a busy machine does not trip it.
#pragma once

#include <mutex>
#include <string>
#include <thread>

namespace skiff {

class Watchdog {
 public:
  // Says what runs from now on. Any thread.
  void Begin(std::string call);

 private:
  void Watch(std::stop_token stop);

  std::mutex mutex_;
  std::string call_;
  double began_ = 0;
  std::jthread thread_{[this](std::stop_token stop) { Watch(stop); }};
};

}  // namespace skiff
