// A resolver that answers with the loopback address only when the test lets it, or after half a
// minute. It notes its lookups, and whether any resolver is still alive.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/base/slot.h"
#include "engine/web/resolver.h"

namespace skiff {

class BlockingResolver : public Resolver {
 public:
  struct Gate {
    int Count(const int& counter) {
      std::lock_guard lock(mutex);
      return counter;
    }
    // Every lookup answers, from now on.
    void Open() {
      std::lock_guard lock(mutex);
      open = true;
      changed.notify_all();
    }
    // Lets every lookup end, and waits until no resolver is left, once the engine has let go of its
    // own.
    bool OpenAndWaitForTheLast() {
      using namespace std::chrono_literals;
      Open();
      std::unique_lock lock(mutex);
      return changed.wait_for(lock, 30s, [&] { return alive == 0; });
    }
    // One lookup answers, one that waits or the next to come.
    void LetOneThrough() {
      std::lock_guard lock(mutex);
      ++passes;
      changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    int passes = 0;
    int asked = 0;
    int answered = 0;
    int alive = 0;  // resolvers
    // Runs on the lookup's thread as each lookup begins, as a slow network would let time pass.
    std::function<void()> on_ask;
  };

  // Makes one the running engine's resolver, and gives its gate.
  static std::shared_ptr<Gate> Install() {
    auto gate = std::make_shared<Gate>();
    Service<Resolver>() = std::make_shared<BlockingResolver>(gate);
    return gate;
  }

  explicit BlockingResolver(std::shared_ptr<Gate> gate) : gate_(std::move(gate)) {
    std::lock_guard lock(gate_->mutex);
    ++gate_->alive;
  }
  ~BlockingResolver() override {
    std::lock_guard lock(gate_->mutex);
    --gate_->alive;
    gate_->changed.notify_all();
  }

  std::vector<std::string> Resolve(const std::string&) override {
    using namespace std::chrono_literals;
    std::function<void()> on_ask;
    {
      std::lock_guard lock(gate_->mutex);
      ++gate_->asked;
      on_ask = gate_->on_ask;
    }
    if (on_ask) on_ask();
    std::unique_lock lock(gate_->mutex);
    gate_->changed.wait_for(lock, 30s, [&] { return gate_->open || gate_->passes > 0; });
    if (!gate_->open && gate_->passes > 0) --gate_->passes;
    ++gate_->answered;
    return {"127.0.0.1"};
  }

 private:
  const std::shared_ptr<Gate> gate_;
};

}  // namespace skiff
