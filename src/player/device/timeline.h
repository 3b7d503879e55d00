// What the simulated device does later, by the engine's clock. It lives in a slot.
#pragma once

#include <functional>
#include <map>

#include "engine/base/signal.h"

namespace skiff {

class Timeline {
 public:
  // Runs `action` early in the first later frame that is at least `seconds` from now. Actions that
  // are due together keep their order.
  static void After(double seconds, std::function<void()> action);

  Timeline();

 private:
  void RunDue();

  std::multimap<double, std::function<void()>> actions_;  // by when they are due
  Subscription each_frame_;
};

}  // namespace skiff
