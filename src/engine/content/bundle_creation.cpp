/*
 * Reads and unpacks a bundle exactly once, on whichever thread gets to it first: one from the pool
 * or the one that calls `Take`. The two meet in a shared `Work`, whose atomic stage decides who
 * does it and tells the other when it is over. `Take` then opens the unpacked files as an
 * AssetBundle, or logs the error that was caught.
 */
#include "engine/content/bundle_creation.h"

#include <fmt/core.h>

#include <atomic>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/thread_pool.h"

namespace skiff {

struct BundleCreation::Work {
  enum Stage { kQueued, kReading, kUnpacking, kDone };

  // Whichever thread comes first does the work, so that waiting never means waiting for a pool
  // that is busy with something else.
  void RunUnlessStarted() {
    Stage queued = kQueued;
    // Only the thread that moves the stage off kQueued goes on. `read` thus runs once, which
    // `FromMemory` relies on, as its bytes are moved out.
    if (!stage.compare_exchange_strong(queued, kReading)) return;
    try {
      Bytes bytes = read();
      stage = kUnpacking;
      files = UnpackBundle(bytes);
    } catch (const std::exception& failure) {
      error = failure.what();
    }
    // Reached after a failure too, or `Take` would wait for ever. Files and error are written
    // before it, so whoever sees kDone may read them.
    stage = kDone;
    stage.notify_all();
  }

  std::function<Bytes()> read;
  std::atomic<Stage> stage = kQueued;
  std::vector<BundledFile> files;
  std::string error;
};

BundleCreation BundleCreation::FromFile(const std::string& path) {
  return BundleCreation(path, [path] { return ReadFile(path); });
}

BundleCreation BundleCreation::FromMemory(Bytes bytes) {
  return BundleCreation("in memory",
                        [bytes = std::move(bytes)]() mutable { return std::move(bytes); });
}

BundleCreation::BundleCreation(std::string source, std::function<Bytes()> read)
    : source_(std::move(source)), work_(std::make_shared<Work>()) {
  work_->read = std::move(read);
  // The queue holds the work weakly, so that a creation dropped before its turn is skipped. Once
  // locked, the work lives until it has run.
  ThreadPool::Queue([wanted = std::weak_ptr(work_)] {
    if (auto work = wanted.lock()) work->RunUnlessStarted();
  });
}

bool BundleCreation::done() const { return work_->stage == Work::kDone; }

// Counts stages, not bytes: 1/3 while reading, 2/3 while unpacking.
float BundleCreation::progress() const { return float(work_->stage.load()) / float(Work::kDone); }

AssetBundle* BundleCreation::Take() {
  work_->RunUnlessStarted();
  for (Work::Stage stage = work_->stage; stage != Work::kDone; stage = work_->stage) {
    work_->stage.wait(stage);
  }
  if (work_->error.empty()) return &AssetBundle::Open(std::move(work_->files));
  Log::Error(fmt::format("Cannot load the bundle {}: {}", source_, work_->error));
  return nullptr;
}

}  // namespace skiff
