// Brings the bundles up to the version that the version record names. Each finished bundle enters
// the manifest at once; the manifest's version moves on only when all of them have.
#pragma once

#include "assets/formats/res_patch_info.h"
#include "assets/update/update_run.h"
#include "engine/base/signal.h"

namespace skiff::AssetPipeline {

class MiniPackage;

class ResourcePatch {
 public:
  // None when a manifest is missing or both have the same version.
  static std::optional<ResPatchInfo> GeneratePatchInfo(const ResConfig* oldResConfig,
                                                       const ResConfig* newResConfig);

  ResourcePatch(UpdateRun& run, MiniPackage& mini_package)
      : run_(run), mini_package_(mini_package) {}

  void UpdateGameRes(OnFinish on_finish);

  // Around a batch of downloads, whether or not it succeeds.
  Signal<> OnBeginResUpdate;
  Signal<> OnFinishResUpdate;

 private:
  struct Batch;

  Routine FetchLastestResConfig(OnFinish on_finish);
  Routine UndoPatch(ResConfig base, OnFinish on_finish);
  Routine StartDownloadRes(ResPatchInfo patch, OnFinish on_finish);
  void RemoveOutdatedAsset(const ResPatchInfo& patch);
  Routine DownloadAssetBatch(ResPatchInfo patch, OnFinish on_finish);
  void FillQueue(Batch& batch, const ResPatchInfo& patch);
  bool IsInPlace(const ResInfo& entry);
  Routine DownloadAssetTask(std::shared_ptr<Batch> batch);
  Routine Commit(Batch& batch, const ResPatchInfo& patch);

  UpdateRun& run_;
  MiniPackage& mini_package_;
  std::weak_ptr<Batch> running_;
};

}  // namespace skiff::AssetPipeline
