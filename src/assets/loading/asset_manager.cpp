#include "assets/loading/asset_manager.h"

#include <fmt/core.h>

#include "assets/loading/asset_name_info.h"
#include "assets/loading/asset_type.h"
#include "assets/loading/current_content.h"
#include "assets/loading/load_queue.h"
#include "core/files/package_files.h"
#include "core/log/game_debug.h"
#include "core/text/multi_language_manager.h"
#include "engine/base/text.h"
#include "engine/host/preferences.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"

namespace skiff::AssetPipeline {

namespace {

bool StaysLoaded(const std::string& bundle) {
  return bundle.starts_with("atlas/") || bundle.starts_with("font/");
}

}  // namespace

void AssetManager::CreateInstance() {
  if (Instance()) return GameDebug::LogError("AssetManager.Instance already exist");
  Slot<Ref<AssetManager>>() = &NewKeptComponent<AssetManager>("AssetManager");
}

AssetManager* AssetManager::Instance() { return Slot<Ref<AssetManager>>(); }

AssetManager::AssetManager()
    : table_(std::make_unique<BundleTable>()), queue_(std::make_unique<LoadQueue>(*table_)) {}

AssetManager::~AssetManager() = default;

void AssetManager::OnFrame() { queue_->Step(); }

std::string AssetManager::GetBundleName(const std::string& assetPath) {
  return AssetNameInfo::ParseAssetPath(assetPath).bundleName;
}

const ResInfo* AssetManager::GetResInfo(const std::string& bundleName) {
  const ResConfig* manifest = CurrentManifest();
  return manifest && !bundleName.empty() ? manifest->GetResInfo(bundleName) : nullptr;
}

std::vector<std::string> AssetManager::GetAllDependencies(const std::string& bundleName) {
  return DependenciesOf(bundleName);
}

AssetBundleInfo& AssetManager::GetAssetBundleInfo(const std::string& bundleName) {
  return *table_->Get(bundleName);
}

Object* AssetManager::LoadAsset(const std::string& assetPath, const ClassInfo* type) {
  AssetNameInfo name = AssetNameInfo::ParseAssetPath(assetPath);
  if (!CurrentManifest()) return nullptr;
  const ResInfo* entry = GetResInfo(name.bundleName);
  if (!entry) {
    GameDebug::LogError(fmt::format("LoadFail，<{}> Info Missing", name.bundleName));
    return nullptr;
  }
  // Even a bundle that is here may lack some that it needs: they may be on their way, or have been
  // unloaded since. Its templates must not be decoded without them.
  CreateWithDependencies(*entry);
  return GetAssetBundleInfo(name.bundleName)
      .LoadAsset(name.assetName, type ? *type : AssetType::GetAssetType(assetPath));
}

void AssetManager::CreateWithDependencies(const ResInfo& entry) {
  std::vector<std::string> names;
  if (!entry.Dependencies.empty()) names = DependenciesOf(entry.bundleName);
  names.push_back(entry.bundleName);

  std::vector<AssetBundleInfo*> created;
  for (const std::string& name : names) {
    AssetBundleInfo& record = GetAssetBundleInfo(name);
    if (record.assetBundle) continue;
    if (const ResInfo* needed = GetResInfo(name); !needed) {
      GameDebug::LogError("refResInfo is null: " + name);
    } else if (record.LoadAssetBundleImmediate(*needed)) {
      created.push_back(&record);
    } else {
      GameDebug::LogError(fmt::format("Load <{}> AssetBundle is null", entry.bundleName));
    }
  }
  // Only now is everything there that an atlas may refer to.
  for (AssetBundleInfo* record : created) record->LoadAtlas();
}

std::shared_ptr<AssetHandler> AssetManager::LoadAssetAsync(const std::string& path,
                                                           OnLoadFinish onFinish,
                                                           OnLoadError onError,
                                                           const ClassInfo* type, float priority) {
  AssetNameInfo name = AssetNameInfo::ParseAssetPath(path);
  return LoadAssetAsync(path, name.bundleName, name.assetName, std::move(onFinish),
                        std::move(onError), type, priority);
}

std::shared_ptr<AssetHandler> AssetManager::LoadAssetAsync(
    const std::string& path, const std::string& bundleName, const std::string& assetName,
    OnLoadFinish onFinish, OnLoadError onError, const ClassInfo* type, float priority) {
  if (!GetResInfo(bundleName)) {
    if (onError) Guarded(onError);
    return std::make_shared<AssetHandler>();
  }
  auto handler = std::make_shared<AssetHandler>(
      AssetHandler{path, assetName, type ? type : &AssetType::GetAssetType(assetName),
                   std::move(onFinish), std::move(onError)});
  queue_->Add(bundleName, handler, priority);
  return handler;
}

void AssetManager::CleanLoadQueue() { queue_->Clean(); }

void AssetManager::AddAssetBundleRef(const std::string& assetPath) {
  std::string bundle = GetBundleName(assetPath);
  AssetBundleInfo* record = table_->Find(bundle);
  if (!record) return;
  record->AddRef(assetPath);
  for (const std::string& name : DependenciesOf(bundle)) {
    if (AssetBundleInfo* dependency = table_->Find(name)) dependency->AddRef(assetPath);
  }
}

void AssetManager::DelAssetBundleRef(const std::string& assetPath) {
  auto release = [&](const std::string& name) {
    AssetBundleInfo* record = table_->Find(name);
    if (record) {
      record->DelRef(assetPath);
    } else {
      Log::Error("DelAssetBundleRef Error! " + name);
    }
    return record != nullptr;
  };
  std::string bundle = GetBundleName(assetPath);
  if (!release(bundle)) return;
  for (const std::string& name : DependenciesOf(bundle)) release(name);
}

void AssetManager::UnloadAssetBundle(const std::string& assetPath, bool unloadAll) {
  std::string bundle = GetBundleName(assetPath);
  const AssetBundleInfo* record = table_->Find(bundle);
  if (!record || record->LoadingCount() > 0 || StaysLoaded(bundle)) return;
  for (const std::string& name : DependenciesOf(bundle)) UnloadIfIdle(name, unloadAll);
  UnloadIfIdle(bundle, unloadAll);
}

void AssetManager::UnloadUnusedAssetBundle() {
  for (const std::string& name : table_->Names()) UnloadIfIdle(name, false);
}

// A bundle in flight has a load count, so `Unload` refuses it.
void AssetManager::UnloadIfIdle(const std::string& bundleName, bool unloadAll) {
  AssetBundleInfo* record = table_->Find(bundleName);
  if (record && !StaysLoaded(bundleName) && record->Unload(unloadAll)) RremoveBundle(bundleName);
}

void AssetManager::RremoveBundle(const std::string& bundleName) { table_->Remove(bundleName); }

void AssetManager::UpdateLanguageName() {
  MultiLanguageManager::Instance().ClearMulitLanguageData();
  ContentLanguage& language = ContentLanguage::Current();
  std::string previous = std::exchange(
      language.name, Preferences::GetString(MultiLanguageManager::kLanguagePreference));
  if (language.name.empty()) return Log::Error("..........not order language..........");
  if (language.name == previous) return;

  if (!previous.empty()) {
    AssetNameInfo::ClearNameInfo();
    table_->Evict(ToLower(previous));
  }
  language.is_base = language.name == MultiLanguageManager::kBuiltInLanguage;
}

const std::string& AssetManager::LanguageName() { return ContentLanguage::Current().name; }

bool AssetManager::IsJianTi() { return ContentLanguage::Current().is_base; }

const internalResConfig* AssetManager::InternalResConfig() {
  return PackageFiles::InternalResConfig();
}

std::optional<Bytes> AssetManager::LoadStreamingFile(const std::string& path) {
  return PackageFiles::IsMissing(path) ? "" : PackageFiles::Read(path);
}

std::optional<std::string> AssetManager::LoadStreamingAssetsText(const std::string& path) {
  return PackageFiles::IsMissing(path) ? "" : PackageFiles::ReadText(path);
}

Texture& AssetManager::LoadStreamingAssetsTexture(const std::string& path) {
  auto& texture = Create<Texture>();
  texture.SetName(std::string(FileStem(path)));
  texture.wrap_mode = TextureWrapMode::Clamp;
  if (std::optional<Bytes> encoded = PackageFiles::Read(path)) texture.LoadImage(*encoded);
  return texture;
}

}  // namespace skiff::AssetPipeline
