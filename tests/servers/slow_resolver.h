// A resolver that answers with the loopback address once the clock has moved on by `delay` seconds
// from each lookup's start, as a slow network would. It holds the clock, since a lookup may end
// after the engine, and gives up after half a minute of real time, which it counts.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/base/slot.h"
#include "engine/host/clock.h"
#include "engine/web/resolver.h"

namespace skiff {

class SlowResolver : public Resolver {
 public:
  struct Counts {
    std::atomic<int> answered = 0;
    std::atomic<int> given_up = 0;
  };

  // Makes one the running engine's resolver, and gives its counts.
  static std::shared_ptr<Counts> Install(std::shared_ptr<const Clock> clock, double delay) {
    auto counts = std::make_shared<Counts>();
    Service<Resolver>() = std::make_shared<SlowResolver>(std::move(clock), delay, counts);
    return counts;
  }

  SlowResolver(std::shared_ptr<const Clock> clock, double delay, std::shared_ptr<Counts> counts)
      : clock_(std::move(clock)), delay_(delay), counts_(std::move(counts)) {}

  std::vector<std::string> Resolve(const std::string&) override {
    using namespace std::chrono_literals;
    double due = clock_->Steady() + delay_;
    auto give_up = std::chrono::steady_clock::now() + 30s;
    while (clock_->Steady() < due) {
      if (std::chrono::steady_clock::now() > give_up) {
        ++counts_->given_up;
        break;
      }
      std::this_thread::sleep_for(1ms);
    }
    ++counts_->answered;
    return {"127.0.0.1"};
  }

 private:
  const std::shared_ptr<const Clock> clock_;
  const double delay_;
  const std::shared_ptr<Counts> counts_;
};

}  // namespace skiff
