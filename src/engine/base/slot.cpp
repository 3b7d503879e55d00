#include "engine/base/slot.h"

#include <mutex>
#include <vector>

#include "engine/internals.h"

namespace skiff::detail {
namespace {

struct FilledSlot {
  SlotAddress* address;
  std::shared_ptr<void> value;
};

struct Slots {
  std::recursive_mutex mutex;  // one slot's constructor may ask for another
  std::vector<FilledSlot> filled;
};

// Never destroyed, so that a tool which uses slots without an engine runs nothing at its exit.
Slots& AllSlots() {
  static Slots& slots = *new Slots;
  return slots;
}

}  // namespace

void* FillSlot(SlotAddress& address, std::shared_ptr<void> (*make)()) {
  Slots& slots = AllSlots();
  std::lock_guard lock(slots.mutex);
  if (!address.load()) {
    std::shared_ptr<void> value = make();
    address.store(value.get());
    slots.filled.push_back({&address, std::move(value)});
  }
  return address.load();
}

void TearDownSlots() {
  Slots& slots = AllSlots();
  std::unique_lock lock(slots.mutex);
  while (!slots.filled.empty()) {
    FilledSlot slot = std::move(slots.filled.back());
    slots.filled.pop_back();
    // A destructor may wait for a thread that is asking for a slot.
    lock.unlock();
    slot.value.reset();
    lock.lock();
    slot.address->store(nullptr);
  }
}

}  // namespace skiff::detail
