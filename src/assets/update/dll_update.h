// Replaces the game's code modules from the CDN. It is switched off on every platform: start-up
// calls none of it.
#pragma once

#include "assets/formats/dll_version.h"
#include "assets/update/update_run.h"

namespace skiff::AssetPipeline {

class DllUpdate {
 public:
  static constexpr bool IsSupportUpdateDllPlatform() { return false; }
  // True when start-up may go straight on, as it always may.
  static bool ValidateDllVersion(const OnFinish& /*onFinish*/) { return true; }

  // Throws when the name would lead out of the backup folder.
  static std::string GetBackupDllPath(const DllInfo& info);
  static void ClearBackupDllFile();

  explicit DllUpdate(UpdateRun& run) : run_(run) {}

  // Compares the device's record with the package's. A restart is needed when it has wiped modules
  // that are running.
  void CheckOut(std::function<void(bool needRestart)> onFinish);
  // Downloads and installs the modules in which the CDN's record differs from the device's.
  void Update(std::optional<DllVersion> newDllVersion, OnFinish onFinish);

  // Installs from the backup folder. Throws when a module is missing or damaged.
  void UseNewDllFile(const DllVersion& newDllVersion);
  void SaveDllVersion();

 private:
  Routine RunCheckOut(std::function<void(bool)> on_finish);
  Routine UpdateDllFile(DllVersion latest, OnFinish on_finish);
  Routine DownloadModule(DllInfo info);
  bool IsInstalled(const std::string& name, const DllInfo& info) const;

  UpdateRun& run_;
  std::optional<DllVersion> installed_;
};

}  // namespace skiff::AssetPipeline
