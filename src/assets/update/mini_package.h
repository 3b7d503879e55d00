// A mini package ships without some of its bundles. This fetches them while the game runs: on
// demand, or all of them. A failure is only logged, and the bundle stays listed for another try.
#pragma once

#include <set>

#include "assets/update/download_progress.h"
#include "assets/update/update_run.h"
#include "engine/base/signal.h"

namespace skiff::AssetPipeline {

// On which networks downloads on demand may run.
enum class AutoUpgradeType { NONE = 0, WIFI = 1, ALL = 2 };

class MiniPackage {
 public:
  using OnDownloadMiniResFinish = std::function<void()>;

  explicit MiniPackage(UpdateRun& run) : run_(run) {}

  // Adds up the sizes.
  void SetupMiniResDownloadInfo();
  int64_t TotalMiniResSize() const { return sizes_.total(); }
  int64_t RemainMiniResSize() const { return sizes_.remaining(); }

  // Whether the bundle has yet to be fetched, and if so its replacement key.
  bool ValidateMiniRes(const std::string& bundleName) const;
  std::optional<std::string> TryGetReplaceRes(const std::string& bundleName) const;

  // After a patch: the bundles that it removed will never arrive, so they are listed no longer.
  void UnlistRemovedBundles();

  // Fetches a bundle with its dependencies, and calls `onFinish` when each has arrived or failed.
  // Does nothing when `AutoUpgrade` forbids it, or the bundle is unknown or already in flight.
  void SlientDownloadMiniRes(const std::string& bundleName, OnDownloadMiniResFinish onFinish);

  // Fetches them all. Each gives false when there was nothing to start, or to stop.
  bool StartUpgrade();
  bool StopUpgrade();
  bool IsUpgradeTotalRes() const { return upgrade_.running(); }

  AutoUpgradeType AutoUpgrade = AutoUpgradeType::WIFI;
  Signal<> OnMinResUpdateBegin;   // a download on demand begins
  Signal<> OnMinResUpdateFinish;  // a bundle has arrived

 private:
  Routine SlientDownloadMiniResTask(std::string name, OnDownloadMiniResFinish on_finish);
  Routine UpgradeTotalRes();
  Routine DownloadMiniResTask(std::string remoteRoot, std::string name);
  void OnSaveMiniResFinish(const ResInfo& entry);
  const ResInfo* ListedEntry(const std::string& name) const;
  std::vector<std::string> ListedNames() const;

  UpdateRun& run_;
  DownloadProgress sizes_;
  std::set<std::string> in_flight_;
  RoutineId upgrade_;
};

}  // namespace skiff::AssetPipeline
