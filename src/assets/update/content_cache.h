// The downloaded content under the writable root, and the order of writes that keeps it sound
// whenever the process dies: a bundle is on the disk before a saved manifest names it, and stays
// there until none does.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "assets/formats/mini_res_config.h"
#include "assets/formats/res_config.h"
#include "assets/formats/res_patch_info.h"
#include "engine/base/files.h"
#include "engine/scene/routine.h"

namespace skiff::AssetPipeline {

class ContentCache {
 public:
  // `name` under the writable root.
  static std::string PathOf(std::string_view name);

  // The current manifest. The first is null, and the second throws, while there is none.
  ResConfig* manifest_or_null() { return manifest_ ? &*manifest_ : nullptr; }
  ResConfig& manifest();

  // Takes the device's manifest, or none when that is missing or damaged.
  void LoadManifest();
  void SetManifest(std::optional<ResConfig> manifest);
  // Gives the manifest the version numbers at which `patch` ends.
  void SetVersion(const ResPatchInfo& patch);

  // Enters a bundle whose file was written to the bundle folder with that durability.
  void AddDownloaded(ResInfo entry, Durability durability);
  // Does the slow part of `SaveManifest` on the pool.
  Routine FlushBundles();
  // These do nothing without their record, and throw when they fail.
  void SaveManifest();
  void SaveMiniRecord();

  // An unfinished patch leaves a manifest that has the old version but some of the new bundles. So
  // that it can be undone, the manifest from before is kept until the patch is complete. The first
  // two throw when they fail.
  void KeepPatchBase();
  void DropPatchBase();
  std::optional<ResConfig> PatchBase();

  // Deletes whatever the bundle folder holds beside the files that the manifest names and those of
  // downloads under way, provided the manifest is as it was saved.
  void SweepBundles();
  void MarkChanged() { saved_ = false; }

  // Deletes the downloaded content. The first failure is logged and ends it.
  void Wipe();
  void WipeModules();

  bool IsNewerPackage() const;
  // Whether a mini package has yet to fetch this bundle.
  bool IsDeferred(const std::string& bundle) const;

  std::optional<ResConfig> packaged;
  std::optional<MiniResConfig> mini_record;

 private:
  void PublishVersion();

  std::optional<ResConfig> manifest_;
  bool saved_ = false;
  bool flushed_ = true;
};

// Logs the failure of a write or a deletion that nobody depends on.
void LoggingFailure(const std::function<void()>& action);

}  // namespace skiff::AssetPipeline
