// The loader's record of one bundle: how far its creation has come, the assets loaded from it, and
// who keeps it from being unloaded. Make it with `std::make_shared`.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "assets/formats/res_info.h"
#include "engine/content/bundle_creation.h"

namespace skiff {
class SceneObject;
class UIAtlas;
class WebRequest;
}  // namespace skiff

namespace skiff::AssetPipeline {

class AssetBundleInfo : public std::enable_shared_from_this<AssetBundleInfo> {
 public:
  explicit AssetBundleInfo(std::string name, AssetBundle* bundle = nullptr)
      : bundleName(std::move(name)), assetBundle(bundle) {}

  // These two start a creation in the background. On Android the first reads a scrambled file in
  // the background too.
  void LoadAssetBundleAync(const ResInfo& entry);
  void LoadAssetBundle(const ResInfo& entry);
  // `LoadAssetBundle`, and the creation that it started, if any.
  const BundleCreation* LoadAssetCommonBundle(const ResInfo& entry);
  // Creates the bundle now. It waits for a creation that is under way, and reads a file again that
  // is still being read in the background. Null when that failed, or when a creation failed before.
  AssetBundle* LoadAssetBundleImmediate(const ResInfo& entry);
  // A scrambled bundle of the package, read and descrambled. A failure is logged.
  static std::optional<Bytes> ResFileEncryption(const ResInfo& entry);

  // Takes over a bundle that was created elsewhere; the first also registers its atlases.
  void Load(AssetBundle& bundle);
  void LoadAsync(AssetBundle& bundle) { assetBundle = &bundle; }

  // Each moves its work on, once a frame, and is true when that has ended, well or not.
  bool CheckLoadDone();
  bool CheckLoadAllDone();

  bool IsLoad() const { return isLoadBundle; }
  bool IsLoadDone() const { return onlyAsset || !assetList.empty(); }
  bool IsAtlas() const { return bundleName.starts_with("atlas/"); }
  bool creating() const { return read_ || creation_; }
  const BundleCreation* creation() const { return creation_ ? &*creation_ : nullptr; }
  // The next `CheckLoadDone` starts decoding its atlases, which needs the bundles it depends on.
  bool atlas_load_due() const { return atlas_load_due_; }

  // Of several assets of one name, the one of the type that the extension names comes first.
  Object* LoadAsset(const std::string& assetName, const ClassInfo& type) const;
  Object* FindAsset(const std::string& assetName, const ClassInfo& type) const;
  std::shared_ptr<AssetRequest> LoadAssetAsync(const std::string& assetName,
                                               const ClassInfo& type) const;

  void AddDependenciesLoadList(const std::string& name) { loadDependencies.insert(name); }
  void ClearDependenciesLoadList() { loadDependencies.clear(); }

  void AddLoadingCount() { ++loading_count_; }
  void DelLoaingCount() { --loading_count_; }
  int LoadingCount() const { return loading_count_; }

  void AddRef(const std::string& assetPath) { ++references_[assetPath]; }
  void DelRef(const std::string& assetPath);
  // How many asset paths hold a reference.
  int refCount() const { return int(references_.size()); }

  // False, with nothing changed, while it is being loaded or referred to, or holds no bundle.
  bool Unload(bool unloadAll);

  // Registers the atlases of an atlas bundle, or that of one of its templates.
  void LoadAtlas();
  void LoadAtlasAsset(SceneObject* sceneObject);
  // Moves on to the next record that has registered atlases, and gives it. Nothing is unloaded.
  static std::shared_ptr<AssetBundleInfo> UnloadOneUnusedAtlas();

  const std::string bundleName;
  Ref<AssetBundle> assetBundle;
  bool isLoadBundle = false;  // a creation has been started
  std::set<std::string> loadDependencies;
  // What `CheckLoadAllDone` found, in a bundle of one asset and in one of several.
  Ref<Object> onlyAsset;
  std::vector<Ref<Object>> assetList;
  std::vector<Ref<UIAtlas>> atlasList;

 private:
  void ResFileEncryptionAync(const ResInfo& entry);
  void CreateFromMemory(std::optional<Bytes> bytes);
  void TakeCreation();
  void RegisterAtlases(const std::vector<Object*>& templates);

  std::shared_ptr<WebRequest> read_;
  ResInfo read_entry_;
  std::optional<BundleCreation> creation_;
  bool atlas_load_due_ = false;
  std::shared_ptr<AssetRequest> atlas_load_;
  std::shared_ptr<AssetRequest> full_load_;
  int loading_count_ = 0;
  std::map<std::string, int> references_;
};

}  // namespace skiff::AssetPipeline
