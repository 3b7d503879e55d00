/*
 * Brings the installed bundles to the wanted version by downloading what differs and recording the
 * result. UpdateGameRes fetches a newer manifest, undoes a half-installed version, or finds
 * nothing to download. Both download routes build a patch with Difference and meet in
 * StartDownloadRes, which asks for consent, waits for a running batch and hands over to
 * DownloadAssetBatch. There several DownloadAssetTask routines drain one shared queue, after which
 * Commit flushes, saves and sweeps. The weak pointer running_ tells other calls whether a batch is
 * alive.
 */
#include "assets/update/resource_patch.h"

#include <fmt/core.h>

#include <deque>

#include "assets/loading_display.h"
#include "assets/update/bundle_download.h"
#include "assets/update/download_progress.h"
#include "assets/update/mini_package.h"
#include "assets/update/zip_manager.h"
#include "core/files/file_helper.h"
#include "core/files/game_res_path.h"
#include "core/log/game_debug.h"
#include "core/text/multi_language_manager.h"
#include "engine/game_time.h"
#include "net/reports/log_mgr.h"
#include "net/reports/upload_data_manager.h"

namespace skiff::AssetPipeline {
namespace {

// Compares bundles by CRC, not by version. With current {a:1, b:2, d:5} and wanted {a:1, b:3,
// c:4}, updateList gets b and c, removeList gets d, and TotalFileSize is the size of b plus that
// of c.
ResPatchInfo Difference(const ResConfig& current, const ResConfig& wanted) {
  ResPatchInfo patch{.CurVer = current.Version,
                     .CurSvnVer = current.svnVersion,
                     .CurLz4CRC = current.lz4CRC,
                     .CurLzmaCRC = current.lzmaCRC,
                     .EndVer = wanted.Version,
                     .EndSvnVer = wanted.svnVersion,
                     .EndLz4CRC = wanted.lz4CRC,
                     .EndLzmaCRC = wanted.lzmaCRC};
  DownloadProgress sizes;
  for (const auto& [name, entry] : wanted.Manifest.entries()) {
    const ResInfo* old = current.GetResInfo(name);
    if (old && old->CRC == entry.CRC) continue;
    patch.updateList.push_back(entry);
    sizes.Expect(entry.size);
  }
  patch.TotalFileSize = sizes.total();
  for (const auto& [name, entry] : current.Manifest.entries()) {
    if (!wanted.Manifest.Contains(name)) patch.removeList.push_back(name);
  }
  return patch;
}

// Gives nullopt for a bundle that arrived, matched its digest, was saved and was unpacked. Arrival
// is tested first, since the later outcomes say something only about a file that came.
std::optional<std::string> FailureOf(const BundleDownload& bundle) {
  const Download& download = bundle.download;
  if (!download.arrived()) return download.LoadError();
  if (download.outcome == Download::Outcome::WrongDigest) return WrongDigestMessage(download);
  if (download.outcome == Download::Outcome::NotSaved) {
    return "Save Asset Error: " + bundle.path + "\n" + download.reason;
  }
  if (!bundle.zip_error) return std::nullopt;
  return fmt::format("ZipExtract url:{} error:{}", download.url, *bundle.zip_error);
}

void LogCost(double seconds) {
  // For example, 3725.5 seconds give 372550 hundredths, which are printed as 01:02:05:50.
  auto hundredths = int64_t(seconds * 100);
  GameDebug::Log(fmt::format("Load GameRes Cost Time:{:02}:{:02}:{:02}:{:02}", hundredths / 360'000,
                             hundredths / 6000 % 60, hundredths / 100 % 60, hundredths % 100));
}

}  // namespace

struct ResourcePatch::Batch {
  std::string remote_root;
  std::deque<ResInfo> queue;
  // Counts the queued bundles and those in flight, so it reaches zero later than the queue runs
  // empty.
  size_t unfinished = 0;
  DownloadProgress progress;
  bool failed = false;
};

std::optional<ResPatchInfo> ResourcePatch::GeneratePatchInfo(const ResConfig* oldResConfig,
                                                             const ResConfig* newResConfig) {
  if (!oldResConfig || !newResConfig || oldResConfig->Version == newResConfig->Version) {
    return std::nullopt;
  }
  return Difference(*oldResConfig, *newResConfig);
}

void ResourcePatch::UpdateGameRes(OnFinish on_finish) {
  if (run_.cache.manifest().Version < run_.target_version()) {
    run_.Start(FetchLastestResConfig(std::move(on_finish)));
  } else if (!running_.expired()) {
    // A batch is still at work, so this caller is let through without starting a second one.
    on_finish();
  } else if (std::optional<ResConfig> base = run_.cache.PatchBase()) {
    run_.Start(UndoPatch(std::move(*base), std::move(on_finish)));
  } else {
    run_.cache.SweepBundles();  // an earlier run may have been killed before it could
    on_finish();
  }
}

// The CDN has withdrawn a version that this device had begun to install.
Routine ResourcePatch::UndoPatch(ResConfig base, OnFinish on_finish) {
  ResConfig& current = run_.cache.manifest();
  run_.cache.MarkChanged();
  for (const auto& [name, entry] : base.Manifest.entries()) {
    // Package bundles whose file is still there need no download. Putting their entries back first
    // makes the CRCs match, so the Difference below leaves them out of updateList.
    if (entry.isPackageRes && FileHelper::IsExist(entry.loadPath())) current.Manifest.Set(entry);
  }
  auto download = StartDownloadRes(Difference(current, base), std::move(on_finish));
  co_await download;
}

Routine ResourcePatch::FetchLastestResConfig(OnFinish on_finish) {
  run_.PrintInfo(LocalText(kFetchingManifestText));
  Download download(fmt::format("{}/{}/{}", run_.cdn_root(), GameResPath::RESCONFIG_ROOT,
                                ResConfig::GetRemoteFile(run_.target_version())));
  auto transfer = run_.Require(download);
  co_await transfer;

  ResConfig latest;
  try {
    latest = ResConfig::ReadFile(download.body);
  } catch (const std::exception& refusal) {
    GameDebug::Log("Fetch resConfig is null");
    GameDebug::LogError(download.url + ": " + refusal.what());
    run_.ThrowFatalException(LocalText(kNoManifestText));
  }
  mini_package_.AutoUpgrade = UpdateRun::OnWifi() ? AutoUpgradeType::WIFI : AutoUpgradeType::NONE;

  std::optional<ResPatchInfo> patch = GeneratePatchInfo(run_.cache.manifest_or_null(), &latest);
  if (!patch) {
    run_.PrintInfo(LocalText(kNothingToPatchText));
    co_return on_finish();
  }
  // The patch runs as a step of its own, so this one ends here, and on_finish goes along with the
  // patch.
  run_.Start(StartDownloadRes(std::move(*patch), std::move(on_finish)));
}

Routine ResourcePatch::StartDownloadRes(ResPatchInfo patch, OnFinish on_finish) {
  UploadDataManager::patchSize() = patch.TotalFileSize;
  // The manifest's version moves on only in Commit, so undoing an unfinished patch has equal
  // versions here. If updateList is empty as well, there is no download to ask the user about.
  bool undoing_for_free = patch.CurVer == patch.EndVer && patch.updateList.empty();
  if (!run_.cache.manifest().isMiniRes && !undoing_for_free) {
    auto consent = run_.AwaitConsent(patch.TotalFileSize);
    co_await consent;
  }
  // One batch's sweep would take the other's files.
  while (!running_.expired()) co_await NextFrame();
  // The waits above can span many frames, in which another batch may have committed a new version.
  // This patch was worked out against the older manifest, so it is dropped and the caller goes on.
  if (patch.CurVer != run_.cache.manifest().Version) {
    GameDebug::LogError(
        "patchInfo vertion not match local resConfig vertion，maybe has some problem with make "
        "patchInfo，please check");
    co_return on_finish();
  }
  LogMgr::SendLog(LogMgr::kResourceCheck);
  run_.PrintInfo(LocalText(kPreparingDownloadText));
  if (!run_.ValidateStorageSpace(patch.TotalFileSize)) co_return;
  // Has to come before RemoveOutdatedAsset, which starts to change the manifest. UpdateGameRes
  // asks for the base again through PatchBase.
  LoggingFailure([&] { run_.cache.KeepPatchBase(); });
  RemoveOutdatedAsset(patch);
  auto batch = DownloadAssetBatch(std::move(patch), std::move(on_finish));
  co_await batch;
}

// Their files stay until the sweep.
void ResourcePatch::RemoveOutdatedAsset(const ResPatchInfo& patch) {
  run_.cache.MarkChanged();
  for (const std::string& name : patch.removeList) run_.cache.manifest().Manifest.Remove(name);
}

Routine ResourcePatch::DownloadAssetBatch(ResPatchInfo patch, OnFinish on_finish) {
  auto batch = std::make_shared<Batch>();
  // Lets StartDownloadRes and UpdateGameRes see this batch without keeping it alive; the owners
  // are this routine and its tasks.
  running_ = batch;
  OnBeginResUpdate();
  double began = Time::SinceStartup();
  batch->remote_root = run_.GetCDNBundleRoot();
  FillQueue(*batch, patch);

  batch->progress.Show();
  for (int i = 0; i < MAX_DOWNLOADCOUNT; ++i) run_.Start(DownloadAssetTask(batch));
  while (batch->unfinished > 0) {
    co_await NextFrame();
    batch->progress.Show();
  }
  LoadingDisplay::Current().ResetTipsObj();
  if (ZipManager* zip = ZipManager::Instance()) zip->StopWork();

  auto commit = Commit(*batch, patch);
  co_await commit;
  LogCost(Time::SinceStartup() - began);
  LogMgr::SendLog(LogMgr::kResourceDownload);
  // This routine still holds the batch, so running_ would not expire by itself yet. Without the
  // reset, an on_finish that calls UpdateGameRes would be told that a batch is still running.
  running_.reset();
  if (!batch->failed) Guarded(on_finish);
  OnFinishResUpdate();
}

// Sorts the patch into three groups: deferred bundles of a mini package, which are just entered in
// the manifest; bundles already in place, which are counted; and the rest, which are queued.
void ResourcePatch::FillQueue(Batch& batch, const ResPatchInfo& patch) {
  ContentCache& cache = run_.cache;
  int in_place = 0;
  for (const ResInfo& entry : patch.updateList) {
    // Must be tested before the Set below, which gives the manifest the very CRC that IsInPlace
    // compares. Difference left out the entries that matched at the time, but a batch that this
    // patch waited for may have installed more since.
    bool present = IsInPlace(entry);
    in_place += present;
    if (cache.manifest().isMiniRes && cache.IsDeferred(entry.bundleName)) {
      cache.manifest().Manifest.Set(entry);
    } else if (!present) {
      batch.queue.push_back(entry);
      batch.progress.Expect(entry.size);
    }
  }
  batch.unfinished = batch.queue.size();
  GameDebug::Log(fmt::format(
      "Begin Download Asset:\n 已更新过的资源数:{}\n 需要进入游戏前更新资源数:{}\n "
      "游戏运行时需下载的小包资源数:{}\n 更新资源总数:{}\n",
      in_place, batch.queue.size(),
      cache.mini_record ? cache.mini_record->replaceResConfig.size() : 0, patch.updateList.size()));
}

// A matching CRC in the manifest is not enough: the content must also come from the package with
// that same CRC, or exist as a file under the bundle root. The file is looked for, not hashed.
bool ResourcePatch::IsInPlace(const ResInfo& entry) {
  auto holds_it = [&](const ResConfig& manifest) {
    const ResInfo* held = manifest.GetResInfo(entry.bundleName);
    return held && held->CRC == entry.CRC;
  };
  ContentCache& cache = run_.cache;
  return holds_it(cache.manifest()) &&
         ((cache.packaged && holds_it(*cache.packaged)) ||
          FileHelper::IsExist(entry.GetABPath(GameResPath::bundleRoot())));
}

// Takes the next bundle in the very frame in which it finishes one.
Routine ResourcePatch::DownloadAssetTask(std::shared_ptr<Batch> batch) {
  while (!batch->queue.empty()) {
    BundleDownload bundle(batch->remote_root, std::move(batch->queue.front()),
                          Durability::AtNextFlush);
    // Popped before the first co_await, or another task could take the moved-from entry.
    batch->queue.pop_front();
    auto transfer = bundle.Run();
    co_await transfer;

    batch->progress.Advance(bundle.entry.size);
    // Failed bundles count as well, since the loop in DownloadAssetBatch waits for zero. No
    // co_await stands between this and the lines that record the result, so Commit does not start
    // before them.
    --batch->unfinished;
    if (std::optional<std::string> failure = FailureOf(bundle)) {
      // One failure does not stop the queue. The other bundles are still fetched and kept, but the
      // version will not move on.
      batch->failed = true;
      Guarded([&] { run_.ShowError(*failure); });
    } else {
      run_.cache.AddDownloaded(bundle.entry, Durability::AtNextFlush);
    }
  }
}

// The order matters: bundles are flushed before the manifest that names them is saved, and the
// patch base is dropped and old files are swept only after that save. An exception skips whatever
// follows it. A failed batch still saves its finished bundles under the old version and keeps the
// base.
Routine ResourcePatch::Commit(Batch& batch, const ResPatchInfo& patch) {
  ContentCache& cache = run_.cache;
  if (!batch.failed) run_.PrintInfo(LocalText(kDownloadedText));
  try {
    auto flush = cache.FlushBundles();
    co_await flush;
    if (!batch.failed) {
      mini_package_.UnlistRemovedBundles();
      cache.SetVersion(patch);
    }
    cache.SaveManifest();
    if (cache.manifest().isMiniRes) cache.SaveMiniRecord();
    if (!batch.failed) cache.DropPatchBase();
    cache.SweepBundles();
  } catch (const std::exception& failure) {
    batch.failed = true;
    run_.ShowError("Save Asset Error: " + ContentCache::PathOf(GameResPath::RESCONFIG_FILE) + "\n" +
                   failure.what());
  }
}

}  // namespace skiff::AssetPipeline
