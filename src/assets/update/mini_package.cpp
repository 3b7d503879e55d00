#include "assets/update/mini_package.h"

#include <fmt/core.h>

#include "assets/update/bundle_download.h"
#include "assets/update/zip_manager.h"
#include "core/log/game_debug.h"

namespace skiff::AssetPipeline {
namespace {

constexpr size_t kBundlesPerSave = 5;
constexpr double kUpgradeCheckInterval = 0.5;

std::optional<std::string> FailureOf(const BundleDownload& bundle) {
  const Download& download = bundle.download;
  if (!download.arrived()) return "DownloadMinResTask: " + download.url + " failed";
  if (download.outcome == Download::Outcome::WrongDigest) {
    return fmt::format("url:{} MD5 not match\n{}|{}", download.url, bundle.entry.MD5, download.md5);
  }
  if (download.outcome == Download::Outcome::NotSaved) {
    return "Save MiniRes Error: " + bundle.path + "\n" + download.reason;
  }
  if (!bundle.zip_error) return std::nullopt;
  return fmt::format("ZipExtract url:{}\nerror:{}", download.url, *bundle.zip_error);
}

}  // namespace

void MiniPackage::SetupMiniResDownloadInfo() {
  const ResConfig* manifest = run_.cache.manifest_or_null();
  if (!manifest || !manifest->isMiniRes) return;
  sizes_ = {};
  for (const std::string& name : ListedNames()) {
    if (const ResInfo* entry = ListedEntry(name)) sizes_.Expect(entry->size);
  }
}

bool MiniPackage::ValidateMiniRes(const std::string& bundleName) const {
  return run_.cache.IsDeferred(bundleName);
}

std::optional<std::string> MiniPackage::TryGetReplaceRes(const std::string& bundleName) const {
  if (!ValidateMiniRes(bundleName)) return std::nullopt;
  return run_.cache.mini_record->replaceResConfig.at(bundleName);
}

void MiniPackage::UnlistRemovedBundles() {
  ResConfig& manifest = run_.cache.manifest();
  if (!run_.cache.mini_record) return;
  auto& listed = run_.cache.mini_record->replaceResConfig;
  std::erase_if(listed,
                [&](const auto& entry) { return !manifest.Manifest.Contains(entry.first); });
  if (listed.empty()) manifest.isMiniRes = false;
}

void MiniPackage::SlientDownloadMiniRes(const std::string& bundleName,
                                        OnDownloadMiniResFinish onFinish) {
  bool allowed = AutoUpgrade == AutoUpgradeType::ALL ||
                 (AutoUpgrade == AutoUpgradeType::WIFI && UpdateRun::OnWifi());
  if (!allowed || in_flight_.contains(bundleName)) return;
  run_.Start(SlientDownloadMiniResTask(bundleName, std::move(onFinish)));
}

Routine MiniPackage::SlientDownloadMiniResTask(std::string name,
                                               OnDownloadMiniResFinish on_finish) {
  if (!run_.cache.manifest().GetResInfo(name)) co_return;
  OnMinResUpdateBegin();
  std::vector<std::string> needed = run_.cache.manifest().GetAllDependencies(name);
  needed.insert(needed.begin(), name);
  for (const std::string& bundle : needed) {
    run_.Start(DownloadMiniResTask(run_.GetCDNBundleRoot(), bundle));
  }
  for (const std::string& bundle : needed) {
    while (in_flight_.contains(bundle)) co_await NextFrame();
  }
  if (on_finish) on_finish();
}

bool MiniPackage::StartUpgrade() {
  if (IsUpgradeTotalRes()) return false;
  upgrade_ = run_.Start(UpgradeTotalRes());
  return true;
}

bool MiniPackage::StopUpgrade() {
  if (!IsUpgradeTotalRes()) return false;
  std::exchange(upgrade_, {}).Stop();
  return true;
}

Routine MiniPackage::UpgradeTotalRes() {
  std::string remote_root = run_.GetCDNBundleRoot();
  std::vector<std::string> names = ListedNames();
  for (const std::string& name : names) {
    while (in_flight_.size() >= MAX_DOWNLOADCOUNT) co_await NextFrame();
    run_.Start(DownloadMiniResTask(remote_root, name));
  }
  while (!ListedNames().empty()) co_await Seconds(kUpgradeCheckInterval);
  GameDebug::Log("Finish UpgradeTotalRes");
}

Routine MiniPackage::DownloadMiniResTask(std::string remoteRoot, std::string name) {
  if (in_flight_.contains(name) || !ValidateMiniRes(name)) co_return;
  const ResInfo* entry = ListedEntry(name);
  if (!entry) co_return;

  // Each file goes to the disk on its own, so that saving the manifest never stalls the game.
  BundleDownload bundle(remoteRoot, *entry, Durability::Now);
  in_flight_.insert(name);
  auto transfer = bundle.Run();
  co_await transfer;
  in_flight_.erase(name);

  if (std::optional<std::string> failure = FailureOf(bundle)) {
    co_return GameDebug::LogError(*failure);
  }
  // A patch may have put another version in its place meanwhile.
  entry = run_.cache.manifest().GetResInfo(name);
  if (ValidateMiniRes(name) && entry && entry->CRC == bundle.entry.CRC) {
    OnSaveMiniResFinish(bundle.entry);
  }
}

void MiniPackage::OnSaveMiniResFinish(const ResInfo& entry) {
  ContentCache& cache = run_.cache;
  auto& listed = cache.mini_record->replaceResConfig;
  listed.erase(entry.bundleName);
  cache.AddDownloaded(entry, Durability::Now);
  sizes_.Advance(entry.size);

  if (listed.empty()) {
    cache.manifest().isMiniRes = false;
    if (ZipManager* zip = ZipManager::Instance()) zip->StopWork();
  }
  if (listed.size() % kBundlesPerSave == 0) {
    // In this order a kill in between costs a download. In the other it would lose the bundles.
    LoggingFailure([&] {
      cache.SaveManifest();
      cache.SaveMiniRecord();
    });
  }
  OnMinResUpdateFinish();
}

const ResInfo* MiniPackage::ListedEntry(const std::string& name) const {
  const ResInfo* entry = run_.cache.manifest().GetResInfo(name);
  if (!entry) {
    GameDebug::LogError("current ResConfig not caontian min packageResInfo,please check: " + name);
  }
  return entry;
}

std::vector<std::string> MiniPackage::ListedNames() const {
  std::vector<std::string> names;
  if (!run_.cache.mini_record) return names;
  for (const auto& [name, key] : run_.cache.mini_record->replaceResConfig) names.push_back(name);
  return names;
}

}  // namespace skiff::AssetPipeline
