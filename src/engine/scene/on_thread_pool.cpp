/*
 * Runs a function on the thread pool and polls once a frame until it has finished. Both sides
 * share the outcome, so it outlives a cancelled routine, and the atomic flag is set last to
 * publish the failure.
 */
#include "engine/scene/on_thread_pool.h"

#include <atomic>
#include <memory>

#include "engine/base/thread_pool.h"

namespace skiff {

Routine OnThreadPool(std::function<void()> work) {
  struct Outcome {
    std::exception_ptr failure;
    std::atomic<bool> done = false;
  };
  auto outcome = std::make_shared<Outcome>();
  ThreadPool::Queue([outcome, work = std::move(work)] {
    try {
      work();
    } catch (const std::exception&) {
      outcome->failure = std::current_exception();
    }
    outcome->done = true;
  });
  while (!outcome->done) co_await NextFrame();
  if (outcome->failure) std::rethrow_exception(std::exchange(outcome->failure, nullptr));
}

}  // namespace skiff
