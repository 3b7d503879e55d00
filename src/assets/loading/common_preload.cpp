// The part of `AssetManager` that runs once the content is up to date, and its shader table.

#include <fmt/core.h>

#include "assets/loading/asset_manager.h"
#include "assets/loading/asset_name_info.h"
#include "assets/loading/bundle_table.h"
#include "assets/loading/current_content.h"
#include "assets/loading_display.h"
#include "assets/update/asset_update.h"
#include "core/files/game_res_path.h"
#include "core/log/game_debug.h"
#include "core/text/multi_language_manager.h"
#include "engine/content/unused_assets.h"
#include "engine/reflect/class_info.h"
#include "engine/render/shader.h"

namespace skiff::AssetPipeline {

namespace {

constexpr int kPreloadCaption = 1;

void ShowProgress(int percent) {
  LoadingDisplay::Current().ShowUpdateSlider(
      nullptr, percent, fmt::format("{}{}%", LocalText(kPreloadCaption), percent));
}

}  // namespace

// Returns once the routine is started; `onFinish` comes on a later frame.
void AssetManager::LoadCommonAsset(std::function<void()> onFinish) {
  StartRoutine(Preload(std::move(onFinish)));
}

// The order matters: cached names may stem from an earlier manifest, so they go first, and
// `onFinish` runs last, when the shaders can be found by name. An absent manifest, shader bundle
// or updater merely skips its step.
Routine AssetManager::Preload(std::function<void()> onFinish) {
  AssetNameInfo::ClearNameInfo();
  if (const ResConfig* manifest = CurrentManifest()) table_->Reserve(manifest->Manifest.size());

  if (const ResInfo* entry = GetResInfo(GameResPath::AllShaderBundleName)) {
    auto shaders = PreloadShaders(*entry);
    co_await shaders;
  }
  if (AssetUpdate* updater = AssetUpdate::Instance()) {
    updater->SetupMiniResDownloadInfo();
    updater->SaveVersionConfig();
  }
  // Even when there were no shaders to wait for, the callback does not run within the call that
  // started the routine.
  co_await NextFrame();
  if (onFinish) onFinish();
}

// `entry` is taken by value because the routine suspends: its copy stays valid even if the
// manifest that it came from is replaced meanwhile.
Routine AssetManager::PreloadShaders(ResInfo entry) {
  GameDebug::Log(fmt::format("bundleName:{} | bundleName:{} | bundleName:{} | bundleName:{}",
                             entry.bundleName, entry.Hash, entry.MD5, entry.size));
  BundleTable::Record record = table_->Get(entry.bundleName);
  // This reference is not given back here, so the shader bundle stays referenced after the
  // preload.
  record->AddRef("preload");
  record->LoadAssetBundle(entry);
  ShowProgress(0);

  if (record->creation()) {
    // The creation is fetched anew after each wait, as it may be gone by then.
    while (record->creation() && !record->creation()->done()) {
      // The remainder keeps the figure between 0 and 99, so 100 is shown only after the loop: a
      // progress of 0.5 shows 50.
      ShowProgress(int(record->creation()->progress() * 100) % 100);
      co_await EndOfFrame();
    }
    ShowProgress(100);
    co_await NextFrame();
    record->LoadAssetBundleImmediate(entry);
  }
  if (record->assetBundle) {
    FillShaderTable(*record);
  } else {
    GameDebug::LogError("Load AssetBundle fail: " + entry.bundleName);
  }
}

// Rebuilds the table from the bundle. The first shader of a name wins; a later one is logged and
// neither entered nor kept. `KeepAsset` guards the entered ones from `UnloadUnusedAssets`.
void AssetManager::FillShaderTable(AssetBundleInfo& record) {
  shaders_.clear();
  for (Object* asset : record.assetBundle->LoadAllAssets(&ClassInfo::Of<Shader>())) {
    if (shaders_.emplace(asset->name(), static_cast<Shader*>(asset)).second) {
      KeepAsset(*asset);
    } else {
      Log::Error("Same ShaderName：" + asset->name());
    }
  }
}

// The bundle's shaders come before the engine's own of the same name. An entry whose shader is
// gone counts as missing and also falls through to `Shader::Find`.
Shader* AssetManager::FindShader(const std::string& shaderName) const {
  auto found = shaders_.find(shaderName);
  return found != shaders_.end() && found->second ? found->second.get() : Shader::Find(shaderName);
}

}  // namespace skiff::AssetPipeline
