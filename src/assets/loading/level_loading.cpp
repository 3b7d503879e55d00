// The part of `AssetManager` that loads a scene from its bundle.

#include <fmt/core.h>

#include "assets/loading/asset_manager.h"
#include "assets/loading/asset_type.h"
#include "assets/loading/bundle_table.h"
#include "engine/content/scene_operations.h"

namespace skiff::AssetPipeline {

namespace {

// What a scene load needs after its caller has returned. The routines take it by value, so the
// names and callbacks live in their frames.
struct Level {
  void Fail(const std::string& message) const {
    Log::Error(message);
    if (on_error) Guarded(on_error);
  }

  std::string scene;
  std::string asset;
  bool additive;
  std::function<void()> on_finish;
  OnLoadError on_error;
};

// A failed load ends this routine normally, after `on_error`, so the routine awaiting it still
// goes on to its own clean-up.
Routine LoadScene(Level level) {
  auto load =
      Scenes::LoadAsync(level.scene, level.additive ? Scenes::Mode::Add : Scenes::Mode::Replace);
  while (!load->done()) co_await NextFrame();
  if (!load->succeeded) co_return level.Fail(fmt::format("Load Scene:{} Fail", level.scene));

  Log::Info(fmt::format("Load Scene:{} Finish", level.scene));
  // The callback runs before an added scene becomes the active one.
  if (level.on_finish) Guarded(level.on_finish);
  if (level.additive) Scenes::SetActive(level.scene);
}

// The routine's share of the record keeps it alive if the table drops the bundle meanwhile. The
// request is awaited but its result is not looked at; the scene's own load decides success.
Routine LoadFromHeldBundle(Level level, BundleTable::Record record) {
  auto request = record->LoadAssetAsync(level.asset, AssetType::GetAssetType(level.asset));
  while (!request->done()) co_await NextFrame();
  auto load = LoadScene(std::move(level));
  co_await load;
}

// The bundle is created outside the loader's table, and only for as long as the scene is loading.
Routine LoadFromOwnBundle(Level level, std::string bundle) {
  // As the table does not know this record, `Evict` cannot reach it and `LoadQueue` does not share
  // it.
  auto record = std::make_shared<AssetBundleInfo>(bundle);
  if (const ResInfo* entry = AssetManager::GetResInfo(bundle)) {
    record->LoadAssetBundleAync(*entry);
    while (!record->CheckLoadDone()) co_await NextFrame();
  }
  // A bundle that the manifest lacks ends here as well, because its creation was never started.
  if (!record->assetBundle) {
    co_return level.Fail(fmt::format("Load <{}> AssetBundle is null", bundle));
  }
  auto load = LoadScene(std::move(level));
  co_await load;
  // Reached whether or not the scene loaded. `false` lets the assets that the scene uses outlive
  // the bundle.
  record->Unload(false);
}

}  // namespace

void AssetManager::LoadLevelAsync(const std::string& sceneName, const std::string& assetName,
                                  bool addtive, std::function<void()> onFinish,
                                  std::function<void(float)> /*onUpdateProgress*/,
                                  OnLoadError onError) {
  OnBeginLoadScene();
  Level level{sceneName, assetName, addtive, std::move(onFinish), std::move(onError)};
  std::string bundle = GetBundleName(assetName);
  // The scene has been announced by now, so `OnBeginLoadScene` also runs for a load that fails
  // here.
  if (bundle.empty()) return level.Fail(fmt::format("LoadFial，bundleName<{}> Missing", assetName));

  // A record whose bundle is still being created does not count as held; such a scene takes the
  // other route.
  const AssetBundleInfo* record = table_->Find(bundle);
  StartRoutine(record && record->assetBundle
                   ? LoadFromHeldBundle(std::move(level), table_->Get(bundle))
                   : LoadFromOwnBundle(std::move(level), bundle));
}

}  // namespace skiff::AssetPipeline
