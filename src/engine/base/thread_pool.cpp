/*
 * Runs queued work on up to `kMostThreads` threads and carries actions back to the main thread
 * through a mailbox. The pool and the mailbox live in slots, each behind its own mutex, and
 * neither mutex is held while foreign code runs, so work and actions may themselves queue or post
 * more.
 */
#include "engine/base/thread_pool.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/slot.h"
#include "engine/internals.h"

namespace skiff {
namespace {

// Starts a thread only when every one that it has is busy.
class Pool {
 public:
  ~Pool() { Drain(); }

  void Queue(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
    // Counts the waiting work against the idle threads, because a thread that was notified stays
    // idle until it wakes. With one idle thread, a second piece queued at once makes 2 > 1 and
    // starts another.
    if (queue_.size() > idle_ && threads_.size() < ThreadPool::kMostThreads) {
      threads_.emplace_back(&Pool::Serve, this);
    }
    wake_.notify_one();
  }

  void Drain() {
    std::unique_lock lock(mutex_);
    // This stays set. Work queued later still runs, on a thread that leaves once the queue is
    // empty.
    draining_ = true;
    wake_.notify_all();
    while (!threads_.empty()) {
      std::thread thread = std::move(threads_.back());
      threads_.pop_back();
      // A thread needs the mutex to finish, so joining it under the lock would deadlock. Work may
      // start further threads meanwhile, hence the loop looks at `threads_` afresh each time.
      lock.unlock();
      thread.join();
      lock.lock();
    }
  }

 private:
  void Serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
      ++idle_;
      wake_.wait(lock, [this] { return draining_ || !queue_.empty(); });
      --idle_;
      // Even when draining, a thread leaves only once nothing is queued, so accepted work is still
      // done.
      if (queue_.empty()) return;
      std::function<void()> work = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      Guarded(work);
      // Destroys what the work captured while the mutex is free, since a destructor may queue work
      // too.
      work = nullptr;
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  std::vector<std::thread> threads_;
  size_t idle_ = 0;
  bool draining_ = false;
};

struct Mailbox {
  std::mutex mutex;
  std::vector<std::function<void()>> actions;
};

}  // namespace

void ThreadPool::Queue(std::function<void()> work) { Slot<Pool>().Queue(std::move(work)); }

void PostToMainThread(std::function<void()> action) {
  Mailbox& mailbox = Slot<Mailbox>();
  std::lock_guard lock(mailbox.mutex);
  mailbox.actions.push_back(std::move(action));
}

void detail::RunPostedActions() {
  Mailbox& mailbox = Slot<Mailbox>();
  std::unique_lock lock(mailbox.mutex);
  // Takes the whole batch, so an action posted by one of these waits for the next call and cannot
  // keep this one going for ever.
  auto actions = std::exchange(mailbox.actions, {});
  lock.unlock();
  for (const auto& action : actions) Guarded(action);
}

void detail::DrainThreadPool() { Slot<Pool>().Drain(); }

}  // namespace skiff
