// Unpacks ZIP archives on the thread pool, and delivers each outcome once, from a poll on the main
// thread. Its end stops the extractions under way, so that a quit need not wait for them. Main
// thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "assets/update/zip_proxy.h"
#include "engine/scene/component.h"

namespace skiff::AssetPipeline {

class ZipManager : public Component {
 public:
  using OnFinish = std::function<void(const ZipProxy& task)>;
  using OnError = std::function<void(const std::string& message)>;

  // Made on first use. After `DoApplicationQuit` it is not made again, and may be null.
  static ZipManager* Instance();
  void DoApplicationQuit();

  // The poll. It refuses to stop while tasks remain.
  void StarWork();
  void StopWork();

  // Neither starts the poll. Either callback may be null.
  std::shared_ptr<const ZipProxy> Extract(std::string zipFile, std::string outFolder,
                                          OnFinish on_finish, OnError on_error);
  std::shared_ptr<const ZipProxy> Extract(std::string zipFile, std::string outFolder,
                                          std::optional<Bytes> data, OnFinish on_finish,
                                          OnError on_error);

  bool HasTask() const { return !tasks_.empty(); }
  // Delivers the finished tasks, and gives the mean progress of all.
  float CheckOutZipProxyList();

  float Progress = 0;  // as of the last poll
  ZipLimits limits;    // for each task that starts from now on

 private:
  struct Task {
    std::shared_ptr<ZipProxy> proxy;
    OnFinish on_finish;
    OnError on_error;
  };

  void OnDestroy() override;
  Routine Poll();
  void LogTasks() const;

  std::vector<Task> tasks_;  // not yet delivered, in the order they started
  RoutineId poll_;
};

}  // namespace skiff::AssetPipeline
