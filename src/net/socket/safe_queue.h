// A first-in first-out queue from a socket's thread to the main thread. It keeps count of the
// memory in it, so that the socket can stop reading while the main thread is far behind.
#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

namespace skiff {

// `T::payload_size()` gives the bytes that an item holds beyond its own.
template <class T>
class SafeQueue {
 public:
  static constexpr size_t kRoom = 32 << 20;

  void Enqueue(T item) {
    std::lock_guard lock(mutex_);
    memory_ += MemoryOf(item);
    items_.push_back(std::move(item));
  }

  std::optional<T> Dequeue() {
    std::lock_guard lock(mutex_);
    if (items_.empty()) return std::nullopt;
    memory_ -= MemoryOf(items_.front());
    std::optional<T> item = std::move(items_.front());
    items_.pop_front();
    return item;
  }

  size_t Count() const {
    std::lock_guard lock(mutex_);
    return items_.size();
  }

  void Clear() {
    std::lock_guard lock(mutex_);
    items_.clear();
    memory_ = 0;
  }

  // Gives the items that match, in order. When there are any, the whole queue is emptied.
  template <class Predicate>
  std::vector<T> SkipTo(Predicate matches) {
    std::lock_guard lock(mutex_);
    std::vector<T> found;
    for (T& item : items_) {
      if (matches(item)) found.push_back(std::move(item));
    }
    if (!found.empty()) {
      items_.clear();
      memory_ = 0;
    }
    return found;
  }

  bool has_room() const { return memory_ < kRoom; }

 private:
  static size_t MemoryOf(const T& item) { return sizeof item + item.payload_size(); }

  mutable std::mutex mutex_;
  std::deque<T> items_;
  std::atomic<size_t> memory_ = 0;
};

}  // namespace skiff
