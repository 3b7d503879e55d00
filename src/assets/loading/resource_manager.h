// The scripts' door to the bundle loader. Asynchronous loads and package reads are answered through
// the global callback, as (event id, path, asset or nil). Whatever needs the loader throws while
// there is none.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "assets/loading/asset_manager.h"
#include "engine/content/async_operation.h"

namespace skiff::AssetPipeline {

enum class LoadErrorCode { None = 0, BundleLoadFail = 1, AssetLoadFail = 2, Cancel = 3 };

using OnLoadAssetCallback = std::function<void(Object* asset, LoadErrorCode error)>;

namespace ResourceManager {

// In megabytes of free memory.
inline constexpr int WARNING_MEMORY = 70;

AssetManager& Loader();

bool& autoUnloadAtlas();
void CallUpdate();

bool IsExist(const std::string& path);

// The "Anim" and "DynamicAtlas" forms also keep the asset from `UnloadUnusedAssets`.
Object* Load(const std::string& path);
Object* LoadAnim(const std::string& path);
void LoadAsync(int eventId, const std::string& path, float priority);
void LoadAnimAsync(int eventId, const std::string& path, float priority);
void LoadDynamicAtlasAsync(int eventId, const std::string& path, float priority);
void LoadAsync(const std::string& path, OnLoadAssetCallback callback);

// These answer before they return.
void LoadStreamingAssetsText(int eventId, const std::string& path);
void LoadStreamingAssetsTexture(int eventId, const std::string& path);

// Frees the assets that neither a scene object nor a script uses.
std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
// The same when forced, or when a phone is short of memory; otherwise null.
std::shared_ptr<AsyncOperation> UnloadAssetsAndGC(bool forceGC);

}  // namespace ResourceManager

}  // namespace skiff::AssetPipeline
