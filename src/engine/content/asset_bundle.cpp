/*
 * Opens bundles, indexes their files by name and decodes assets on demand. Every way to load, at
 * once or by request, ends in `AssetBundle::Decode`, which caches the asset in its entry and
 * resolves references through `FindAsset`, and so may enter itself again for another entry or
 * bundle. The index of loaded bundles and the length of the current reference chain are shared by
 * all bundles in one slot.
 */
#include "engine/content/asset_bundle.h"

#include <fmt/core.h>

#include <numeric>
#include <unordered_map>

#include "engine/base/files.h"
#include "engine/base/slot.h"
#include "engine/base/text.h"
#include "engine/base/thread_pool.h"
#include "engine/content/asset.h"
#include "engine/content/unused_assets.h"
#include "engine/game_time.h"
#include "engine/reflect/class_info.h"

namespace skiff {

namespace {

constexpr double kDecodeSecondsPerFrame = 0.004;
// Following a reference decodes one asset inside another, on the stack.
constexpr int kLongestReferenceChain = 32;

// `index` is a position in the bundle's `entries_`, which stays right because entries are added
// only in `Open` and never removed singly.
struct LoadedBundles {
  struct Place {
    Ref<AssetBundle> bundle;
    size_t index;
  };

  // By the lower-case name without folder and extension; the latest bundle last.
  std::unordered_map<std::string, std::vector<Place>> places;
  int chain_length = 0;
};

// The result only narrows the search to files with the same stem: "ui/logo.png" also yields
// "maps/logo.json", so callers must compare further. It refers into the index and holds until that
// changes.
const std::vector<LoadedBundles::Place>& PlacesOf(std::string_view name) {
  static const std::vector<LoadedBundles::Place> kNowhere;
  auto& places = Slot<LoadedBundles>().places;
  auto found = places.find(ToLower(FileStem(name)));
  return found == places.end() ? kNowhere : found->second;
}

}  // namespace

AssetBundle* AssetBundle::LoadFromFile(const std::string& path) {
  try {
    // Reading and unpacking come before `Open`, so when they fail no bundle has been created or
    // indexed.
    return &Open(UnpackBundle(ReadFile(path)));
  } catch (const std::exception& failure) {
    Log::Error(fmt::format("Cannot load the bundle {}: {}", path, failure.what()));
    return nullptr;
  }
}

AssetBundle* AssetBundle::LoadFromMemory(BytesView bytes) {
  try {
    return &Open(UnpackBundle(bytes));
  } catch (const std::exception& failure) {
    Log::Error(fmt::format("Cannot load the bundle in memory: {}", failure.what()));
    return nullptr;
  }
}

AssetBundle& AssetBundle::Open(std::vector<BundledFile> files) {
  auto& bundle = Create<AssetBundle>();
  for (BundledFile& file : files) {
    std::string key = ToLower(file.path);
    // The size before the entry is added is the index that it will get. The stem is copied because
    // `key` is moved away below.
    Slot<LoadedBundles>().places[std::string(FileStem(key))].push_back(
        {&bundle, bundle.entries_.size()});
    bundle.entries_.push_back({std::move(file), std::move(key)});
  }
  return bundle;
}

AssetBundle* AssetBundle::Holding(std::string_view name) {
  AssetBundle* latest = nullptr;
  for (const auto& place : PlacesOf(name)) {
    if (place.bundle && place.bundle->Has(name)) latest = place.bundle;
  }
  return latest;
}

Object* AssetBundle::LoadAsset(std::string_view name, const ClassInfo* type) {
  std::vector<Object*> assets = Load(Named(name), type);
  // Every asset of that name is decoded, and the first of the wanted type is returned. With
  // "logo.json" and "logo.png" in the bundle, "logo" alone leaves the choice to `type`.
  return assets.empty() ? nullptr : assets.front();
}

std::vector<Object*> AssetBundle::LoadAllAssets(const ClassInfo* type) {
  return Load(Everything(), type);
}

std::shared_ptr<AssetRequest> AssetBundle::LoadAssetAsync(std::string_view name,
                                                          const ClassInfo* type) {
  return LoadAsync(Named(name), type);
}

std::shared_ptr<AssetRequest> AssetBundle::LoadAllAssetsAsync(const ClassInfo* type) {
  return LoadAsync(Everything(), type);
}

void AssetBundle::Unload(bool destroy_assets) {
  auto& places = Slot<LoadedBundles>().places;
  for (const Entry& entry : entries_) {
    if (destroy_assets) DestroyNow(entry.asset);
    auto found = places.find(std::string(FileStem(entry.key)));
    // The first entry with a given stem removes all of this bundle's places under it, so a later
    // one with the same stem may find none.
    if (found == places.end()) continue;
    std::erase_if(found->second, [this](const auto& place) { return place.bundle == this; });
    if (found->second.empty()) places.erase(found);
  }
  // Must come last, as the loop uses the entries and compares places with this bundle.
  DestroyNow(this);
}

AssetBundle::Selection AssetBundle::Named(std::string_view name) const {
  std::string key = ToLower(name);
  Selection named;
  for (size_t i = 0; i < entries_.size(); ++i) {
    const std::string& path = entries_[i].key;
    // "ui/logo.png" answers to its full path, to "logo.png" and to "logo", but not to "ui/logo".
    if (path == key || FileName(path) == key || FileStem(path) == key) named.push_back(i);
  }
  return named;
}

AssetBundle::Selection AssetBundle::Everything() const {
  Selection all(entries_.size());
  std::iota(all.begin(), all.end(), 0);
  return all;
}

std::vector<Object*> AssetBundle::Load(const Selection& selection, const ClassInfo* type) {
  std::vector<Object*> assets;
  for (size_t index : selection) {
    Object* asset = Decode(index);
    if (asset && (!type || asset->Class().IsA(*type))) assets.push_back(asset);
  }
  return assets;
}

std::shared_ptr<AssetRequest> AssetBundle::LoadAsync(Selection selection, const ClassInfo* type) {
  auto request = std::make_shared<AssetRequest>(*this, std::move(selection), type);
  // Nothing is decoded yet, so even an empty request finishes in a later frame and not within this
  // call.
  request->ContinueNextFrame();
  return request;
}

Object* AssetBundle::Decode(size_t index) {
  // Decoding may enter this method again, but `entries_` does not grow after `Open`, so the
  // reference stays valid.
  Entry& entry = entries_[index];
  if (entry.asset) return entry.asset;
  int& chain_length = Slot<LoadedBundles>().chain_length;
  // If A refers to B and B to A, the second call for A ends here, and B gets null for it. Up to 32
  // assets may be nested; the next one is refused.
  if (entry.decoding || chain_length >= kLongestReferenceChain) {
    Log::Error(fmt::format("The references to {} go in a circle, or too deep", entry.file.path));
    return nullptr;
  }
  // An asset may fail for want of another bundle, so it gets another try later. But trying again
  // within one chain of references could take for ever.
  if (entry.damaged && chain_length > 0) return nullptr;

  std::vector<Ref<Object>> references;
  // Notes each asset that was looked up, for `TrackAsset` below. It refers to a local variable, so
  // a decoder must not keep it for later.
  AssetResolver resolver = [&](const std::string& path) {
    return references.emplace_back(FindAsset(path)).get();
  };
  entry.decoding = true;
  ++chain_length;
  Guarded([&] { entry.asset = DecodeAsset({entry.file.path, entry.file.bytes, resolver}); });
  // `Guarded` returns even if decoding throws, so the chain and the flag are always restored.
  // Otherwise later loads would be taken for circular ones.
  --chain_length;
  entry.decoding = false;
  entry.damaged = !entry.asset;
  if (entry.asset) TrackAsset(*entry.asset, std::move(references));
  return entry.asset;
}

std::vector<Object*> AssetRequest::assets() const {
  // Assets that are already decoded come straight from their entries. The type is checked only
  // here, so a request also decodes assets that it then leaves out.
  return bundle_ ? bundle_->Load(selection_, type_) : std::vector<Object*>();
}

void AssetRequest::ContinueNextFrame() {
  PostToMainThread(
      [self = std::static_pointer_cast<AssetRequest>(shared_from_this())] { self->Continue(); });
}

void AssetRequest::Continue() {
  double deadline = Time::SinceStartup() + kDecodeSecondsPerFrame;
  // The time is checked after an asset, not during one, so each turn makes progress but a large
  // asset can overrun the 4 ms. An unloaded bundle makes `bundle_` null and ends the work.
  while (bundle_ && decoded_ < selection_.size()) {
    if (bundle_->Decode(selection_[decoded_])) {
      ++decoded_;
    } else {
      // Drops the failed asset, so that `assets` does not try it again. If the second of three
      // fails, `decoded_` stays 1, now the place of the third, and progress counts out of 2.
      selection_.erase(selection_.begin() + decoded_);
    }
    // Waits for another frame only if something is left, which also keeps the division from having
    // a zero below.
    if (decoded_ < selection_.size() && Time::SinceStartup() > deadline) {
      SetProgress(float(decoded_) / float(selection_.size()));
      return ContinueNextFrame();
    }
  }
  Finish();
}

Object* FindAsset(const std::string& path) {
  std::string key = ToLower(path);
  const LoadedBundles::Place* latest = nullptr;
  for (const auto& place : PlacesOf(path)) {
    // Takes the full path with its extension, in any letter case. A later bundle overrides an
    // earlier one, and bundles override the built-in resources.
    if (place.bundle && place.bundle->entries_[place.index].key == key) latest = &place;
  }
  return latest ? latest->bundle->Decode(latest->index) : Resources::Load(path);
}

}  // namespace skiff
