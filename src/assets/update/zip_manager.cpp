/*
 * Unpacks zip files on the thread pool and reports the results from a polling routine. Extract
 * lists a task and queues its proxy; Poll looks at the list at intervals, updates Progress and
 * runs the callbacks of finished tasks. Extract does not start the poll, so StarWork has to be
 * called for that.
 */
#include "assets/update/zip_manager.h"

#include <fmt/core.h>

#include "core/helpers/sole_component.h"
#include "core/log/game_debug.h"
#include "engine/base/log.h"
#include "engine/base/slot.h"
#include "engine/base/thread_pool.h"

namespace skiff::AssetPipeline {
namespace {

constexpr double kPollInterval = 0.2;

struct State {
  Ref<ZipManager> instance;
  // Keeps Instance() from creating a new component during shutdown; it can then give null, so
  // callers must check.
  bool quitting = false;
};

}  // namespace

ZipManager* ZipManager::Instance() {
  State& state = Slot<State>();
  if (!state.instance && !state.quitting) state.instance = &SoleComponent<ZipManager>("ZipManager");
  return state.instance;
}

void ZipManager::DoApplicationQuit() { Slot<State>().quitting = true; }

void ZipManager::StarWork() {
  if (!poll_.running()) poll_ = StartRoutine(Poll());
}

void ZipManager::StopWork() {
  // Stopping now would leave the listed tasks without their callbacks, so the request is refused
  // and the caller has to ask again later.
  if (poll_.running() && HasTask()) {
    GameDebug::Log("currently there are compression tasks，can not stop");
    return;
  }
  std::exchange(poll_, {}).Stop();
}

std::shared_ptr<const ZipProxy> ZipManager::Extract(std::string zipFile, std::string outFolder,
                                                    OnFinish on_finish, OnError on_error) {
  return Extract(std::move(zipFile), std::move(outFolder), std::nullopt, std::move(on_finish),
                 std::move(on_error));
}

std::shared_ptr<const ZipProxy> ZipManager::Extract(std::string zipFile, std::string outFolder,
                                                    std::optional<Bytes> data, OnFinish on_finish,
                                                    OnError on_error) {
  // The list, the pool's closure and the caller share the proxy, so it lives until the last of
  // them lets go.
  auto proxy =
      std::make_shared<ZipProxy>(std::move(zipFile), std::move(outFolder), std::move(data), limits);
  tasks_.push_back({proxy, std::move(on_finish), std::move(on_error)});
  ThreadPool::Queue([proxy] { proxy->Run(); });
  return proxy;
}

void ZipManager::OnDestroy() {
  // The pool's closures still hold their proxies, so a worker that is running keeps a valid
  // object.
  for (const Task& task : tasks_) task.proxy->Stop();
}

Routine ZipManager::Poll() {
  for (;;) {
    co_await Seconds(kPollInterval);
    Progress = CheckOutZipProxyList();
  }
}

void ZipManager::LogTasks() const {
  std::string trace = "ZipManager tasks:";
  for (const Task& task : tasks_) {
    const ZipProxy& proxy = *task.proxy;
    trace += fmt::format("\n{} {:.0f}%{}", proxy.ZipFile(), proxy.Progress() * 100,
                         proxy.IsError() ? " " + proxy.error() : "");
  }
  GameDebug::Log(trace);
}

// Gives the mean progress, or 0 without tasks. One finished task and one at 0.5 give 0.75; the
// finished one then leaves the list, so the next round gives 0.5 if the other has not moved.
float ZipManager::CheckOutZipProxyList() {
  if (tasks_.empty()) return 0;
  if (ZipProxy::LogMessage()) LogTasks();

  // The finished ones leave the list before any callback can add to it, or fail.
  std::vector<Task> finished;
  float sum = 0;
  for (Task& task : std::exchange(tasks_, {})) {
    // Read once, because a worker may finish at any moment and the sum and the choice of list must
    // agree.
    bool done = task.proxy->IsDone();
    sum += done ? 1 : task.proxy->Progress();
    (done ? finished : tasks_).push_back(std::move(task));
  }
  float mean = sum / (finished.size() + tasks_.size());

  for (const Task& task : finished) {
    // Guarded one by one, so that a callback that throws does not keep the others from running.
    Guarded([&] {
      if (!task.proxy->IsError()) {
        if (task.on_finish) task.on_finish(*task.proxy);
      } else if (task.on_error) {
        task.on_error(task.proxy->error());
      }
    });
  }
  return mean;
}

}  // namespace skiff::AssetPipeline
