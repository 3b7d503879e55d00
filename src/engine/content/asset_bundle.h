// A content bundle in memory. Each of its assets is decoded when first asked for, and again only
// after it was destroyed. What it refers to is looked up at that moment with `FindAsset`, so the
// bundles that it depends on must be loaded by then.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/async_operation.h"
#include "engine/content/bundle_file.h"
#include "engine/scene/object.h"

namespace skiff {

class AssetRequest;

class AssetBundle : public Object {
 public:
  // These log why they failed and then give null. bundle_creation.h does the same in the
  // background.
  static AssetBundle* LoadFromFile(const std::string& path);
  static AssetBundle* LoadFromMemory(BytesView bytes);
  static AssetBundle& Open(std::vector<BundledFile> files);

  // Of the loaded bundles that have `name`, the latest; or null.
  static AssetBundle* Holding(std::string_view name);

  // `name` is the asset's path, its file name or that less its extension, in any letter case. A
  // null `type` takes any asset, and a type takes the types derived from it too.
  bool Has(std::string_view name) const { return !Named(name).empty(); }
  Object* LoadAsset(std::string_view name, const ClassInfo* type = nullptr);
  std::vector<Object*> LoadAllAssets(const ClassInfo* type = nullptr);
  std::shared_ptr<AssetRequest> LoadAssetAsync(std::string_view name,
                                               const ClassInfo* type = nullptr);
  std::shared_ptr<AssetRequest> LoadAllAssetsAsync(const ClassInfo* type = nullptr);

  size_t asset_count() const { return entries_.size(); }

  // Destroys the bundle, and on request the assets that were loaded from it.
  void Unload(bool destroy_assets);

 private:
  friend class AssetRequest;
  friend Object* FindAsset(const std::string& path);

  struct Entry {
    BundledFile file;
    std::string key;  // the path in lower case
    Ref<Object> asset;
    bool decoding = false;
    bool damaged = false;
  };
  using Selection = std::vector<size_t>;

  Selection Named(std::string_view name) const;
  Selection Everything() const;
  std::vector<Object*> Load(const Selection& selection, const ClassInfo* type);
  std::shared_ptr<AssetRequest> LoadAsync(Selection selection, const ClassInfo* type);
  Object* Decode(size_t index);

  std::vector<Entry> entries_;
};

// Assets being decoded, a few milliseconds' worth at the start of each frame.
class AssetRequest : public AsyncOperation {
 public:
  AssetRequest(AssetBundle& bundle, std::vector<size_t> selection, const ClassInfo* type)
      : bundle_(&bundle), selection_(std::move(selection)), type_(type) {}

  // Decodes at once whatever is left. Empty when the bundle has been unloaded.
  std::vector<Object*> assets() const;

 private:
  friend class AssetBundle;

  void ContinueNextFrame();
  void Continue();

  Ref<AssetBundle> bundle_;
  std::vector<size_t> selection_;
  const ClassInfo* type_;
  size_t decoded_ = 0;
};

// The asset of that path in the latest loaded bundle that has one, or else among the built-in
// resources; or null.
Object* FindAsset(const std::string& path);

}  // namespace skiff
