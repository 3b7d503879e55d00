// An event with any number of listeners, called in the order in which they subscribed. Listeners
// may come and go while it is raised, and one that throws is logged without stopping the rest.
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/log.h"

namespace skiff {

// Keeps a listener subscribed until it is dropped or assigned to. It may outlive its signal.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<void> listener) : listener_(std::move(listener)) {}
  Subscription(Subscription&&) = default;
  Subscription& operator=(Subscription&&) = default;

  explicit operator bool() const { return listener_ != nullptr; }

 private:
  std::shared_ptr<void> listener_;
};

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Subscription Subscribe(Listener listener) {
    if (raising_ == 0) std::erase_if(listeners_, [](const auto& entry) { return entry.expired(); });
    auto held = std::make_shared<Listener>(std::move(listener));
    listeners_.push_back(held);
    return Subscription(std::move(held));
  }

  // Subscribes for as long as the signal itself lives.
  void Listen(Listener listener) { lasting_.push_back(Subscribe(std::move(listener))); }

  void operator()(Args... args) {
    ++raising_;
    for (size_t i = 0, count = listeners_.size(); i < count; ++i) {
      if (auto listener = listeners_[i].lock()) Guarded([&] { (*listener)(args...); });
    }
    --raising_;
  }

 private:
  std::vector<std::weak_ptr<Listener>> listeners_;
  std::vector<Subscription> lasting_;
  int raising_ = 0;
};

}  // namespace skiff
