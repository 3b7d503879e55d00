#include "assets/loading/asset_bundle_info.h"

#include <fmt/core.h>

#include "assets/formats/scramble.h"
#include "assets/loading/asset_type.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/host/host.h"
#include "engine/reflect/class_info.h"
#include "engine/scene/scene_object.h"
#include "engine/web/web_request.h"
#include "toolkit/widgets/ui_atlas.h"

namespace skiff::AssetPipeline {

namespace {

struct AtlasRecords {
  std::vector<std::weak_ptr<AssetBundleInfo>> records;
  size_t next = 0;
};

// `read` gives the stored bytes.
template <class Read>
std::optional<Bytes> Descrambled(const ResInfo& entry, Read read) {
  try {
    return Descramble(read(), entry.bundleKey(), entry.bundleOffset());
  } catch (const std::exception& failure) {
    Log::Error(fmt::format("Cannot load the bundle {}: {}", entry.loadPath(), failure.what()));
    return std::nullopt;
  }
}

}  // namespace

void AssetBundleInfo::LoadAssetBundleAync(const ResInfo& entry) {
  if (assetBundle || !entry.isInternal() || Host::Current().platform != RuntimePlatform::Android) {
    return LoadAssetBundle(entry);
  }
  isLoadBundle = true;
  ResFileEncryptionAync(entry);
}

void AssetBundleInfo::LoadAssetBundle(const ResInfo& entry) {
  isLoadBundle = true;
  if (assetBundle) return;
  if (entry.isInternal()) {
    CreateFromMemory(ResFileEncryption(entry));
  } else {
    creation_ = BundleCreation::FromFile(entry.loadPath());
  }
}

const BundleCreation* AssetBundleInfo::LoadAssetCommonBundle(const ResInfo& entry) {
  LoadAssetBundle(entry);
  return creation();
}

AssetBundle* AssetBundleInfo::LoadAssetBundleImmediate(const ResInfo& entry) {
  if (assetBundle) return assetBundle;
  if (creation_) {
    TakeCreation();
  } else if (read_ || !std::exchange(isLoadBundle, true)) {
    // The frame step has not taken up a background read yet, so the file is read here instead.
    read_.reset();
    if (!entry.isInternal()) {
      assetBundle = AssetBundle::LoadFromFile(entry.loadPath());
    } else if (std::optional<Bytes> bytes = ResFileEncryption(entry)) {
      assetBundle = AssetBundle::LoadFromMemory(*bytes);
    }
  } else {
    Log::Error("..........AssetBundle loading error..loadPath:" + entry.loadPath());
  }
  return assetBundle;
}

std::optional<Bytes> AssetBundleInfo::ResFileEncryption(const ResInfo& entry) {
  return Descrambled(entry, [&] { return ReadFile(entry.loadPath()); });
}

void AssetBundleInfo::ResFileEncryptionAync(const ResInfo& entry) {
  read_ = WebRequest::Get(entry.loadPath());
  read_entry_ = entry;
}

void AssetBundleInfo::CreateFromMemory(std::optional<Bytes> bytes) {
  if (bytes) creation_ = BundleCreation::FromMemory(std::move(*bytes));
}

void AssetBundleInfo::TakeCreation() {
  assetBundle = creation_->Take();
  creation_.reset();
}

void AssetBundleInfo::Load(AssetBundle& bundle) {
  assetBundle = &bundle;
  LoadAtlas();
}

bool AssetBundleInfo::CheckLoadDone() {
  if (!isLoadBundle) return false;
  if (read_) {
    if (!read_->done()) return false;
    auto read = std::move(read_);
    if (!read->error()) {
      CreateFromMemory(Descrambled(read_entry_, [&] { return read->TakeBytes(); }));
    }
    return !creation_;
  }
  if (creation_) {
    if (!creation_->done()) return false;
    TakeCreation();
    if (!assetBundle) Log::Error("...assetBundle loaderror:" + bundleName);
    atlas_load_due_ = IsAtlas();
    return false;
  }
  if (std::exchange(atlas_load_due_, false) && assetBundle) {
    atlas_load_ = assetBundle->LoadAllAssetsAsync(&ClassInfo::Of<SceneObject>());
  }
  if (atlas_load_) {
    if (!atlas_load_->done()) return false;
    std::vector<Object*> templates = std::exchange(atlas_load_, nullptr)->assets();
    LoadAtlasAsset(templates.empty() ? nullptr : static_cast<SceneObject*>(templates.front()));
  }
  return true;
}

bool AssetBundleInfo::CheckLoadAllDone() {
  if (!assetBundle) return true;
  if (!full_load_) full_load_ = assetBundle->LoadAllAssetsAsync();
  if (!full_load_->done()) return false;

  std::vector<Object*> assets = std::exchange(full_load_, nullptr)->assets();
  // The one sound asset of a larger bundle must not answer for its damaged neighbours.
  if (assets.size() == 1 && assetBundle->asset_count() == 1) {
    onlyAsset = assets.front();
  } else {
    assetList.assign(assets.begin(), assets.end());
  }
  return true;
}

Object* AssetBundleInfo::LoadAsset(const std::string& assetName, const ClassInfo& type) const {
  if (!assetBundle || assetName.empty()) return nullptr;
  std::string_view file = FileName(assetName);
  return assetBundle->LoadAsset(assetBundle->Has(file) ? file : FileStem(file), &type);
}

Object* AssetBundleInfo::FindAsset(const std::string& assetName, const ClassInfo& type) const {
  auto first_of = [&](const ClassInfo& wanted) -> Object* {
    for (Object* asset : assetList) {
      if (!asset || asset->name() != FileStem(assetName)) continue;
      if (&wanted == &AssetType::Any() || &wanted == &asset->Class()) return asset;
    }
    return nullptr;
  };
  Object* likeliest =
      &type == &AssetType::Any() ? first_of(AssetType::GetAssetType(assetName)) : nullptr;
  return likeliest ? likeliest : first_of(type);
}

std::shared_ptr<AssetRequest> AssetBundleInfo::LoadAssetAsync(const std::string& assetName,
                                                              const ClassInfo& type) const {
  if (!assetBundle || assetName.empty()) return nullptr;
  return assetBundle->LoadAssetAsync(assetName, &type);
}

void AssetBundleInfo::DelRef(const std::string& assetPath) {
  auto found = references_.find(assetPath);
  if (found != references_.end() && --found->second == 0) references_.erase(found);
}

bool AssetBundleInfo::Unload(bool unloadAll) {
  if (loading_count_ > 0 || refCount() > 0 || !assetBundle) return false;
  assetBundle->Unload(unloadAll);
  isLoadBundle = false;
  return true;
}

void AssetBundleInfo::LoadAtlas() {
  if (!IsAtlas() || !assetBundle) return;
  RegisterAtlases(assetBundle->LoadAllAssets(&ClassInfo::Of<SceneObject>()));
}

void AssetBundleInfo::LoadAtlasAsset(SceneObject* sceneObject) { RegisterAtlases({sceneObject}); }

void AssetBundleInfo::RegisterAtlases(const std::vector<Object*>& templates) {
  atlasList.clear();
  for (Object* asset : templates) {
    UIAtlas* atlas = asset ? static_cast<SceneObject*>(asset)->GetComponent<UIAtlas>() : nullptr;
    if (atlas) atlasList.push_back(atlas);
  }
  if (atlasList.empty()) return Log::Error("The atlas bundle " + bundleName + " holds no atlas");
  Slot<AtlasRecords>().records.push_back(weak_from_this());
}

std::shared_ptr<AssetBundleInfo> AssetBundleInfo::UnloadOneUnusedAtlas() {
  auto& atlases = Slot<AtlasRecords>();
  if (atlases.records.empty()) return nullptr;
  if (atlases.next >= atlases.records.size()) atlases.next = 0;
  return atlases.records[atlases.next++].lock();
}

}  // namespace skiff::AssetPipeline
