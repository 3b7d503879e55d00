// Where singletons and class-level variables live. The running engine owns one value of each slot
// type, makes it on first use and tears them all down in reverse order, so that a new engine
// starts as a new process would.
#pragma once

#include <atomic>
#include <memory>

namespace skiff {

namespace detail {
using SlotAddress = std::atomic<void*>;
void* FillSlot(SlotAddress& address, std::shared_ptr<void> (*make)());
}  // namespace detail

// The engine's one `T`. Any thread may ask; sharing the value safely is up to `T`.
template <class T>
T& Slot() {
  static detail::SlotAddress address;
  void* value = address.load(std::memory_order_acquire);
  if (!value) {
    value =
        detail::FillSlot(address, []() -> std::shared_ptr<void> { return std::make_shared<T>(); });
  }
  return *static_cast<T*>(value);
}

// The implementation of a host interface, or null when this host has none. Assign to provide one.
// Work that may be left to end on its own after the engine has gone keeps a copy.
template <class Interface>
std::shared_ptr<Interface>& Service() {
  return Slot<std::shared_ptr<Interface>>();
}

}  // namespace skiff
