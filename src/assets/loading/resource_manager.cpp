/*
 * Passes the scripts' load requests to the `AssetManager` and brings the results back as global
 * events, return values or native callbacks. Loads by path go through `ByPath`, which rewords a
 * refused path, and `Loader`, which throws when there is no manager. A refused path is thrown to
 * the caller, whereas a load that fails later is reported through the callback and logged. The
 * remaining functions free memory: single atlases from `CallUpdate`, unused assets on request.
 */
#include "assets/loading/resource_manager.h"

#include "assets/loading/asset_bundle_info.h"
#include "assets/loading/asset_name_info.h"
#include "assets/loading/asset_type.h"
#include "assets/loading/current_content.h"
#include "core/helpers/res_group.h"
#include "core/log/game_debug.h"
#include "engine/content/asset.h"
#include "engine/content/unused_assets.h"
#include "engine/host/host.h"
#include "engine/render/texture.h"
#include "platform/device/android_api.h"
#include "script/global_event_hanlder.h"
#include "script/lua_state.h"

namespace skiff::AssetPipeline::ResourceManager {

namespace {

struct Settings {
  bool auto_unload_atlas = true;
};

// Whether a loaded asset is to be held back from `UnloadUnusedAssets`.
enum class Keep { No, Yes };

void LogFailedLoad(const std::string& path) {
  GameDebug::LogError("LoadAssetAsync Error! " + path);
}

// A path that names no group is refused; one of the built-in resources is a likely mistake, whose
// remedy the refusal should name. A path into one of their folders means one of them, and is told
// that there is no such resource rather than that it names no group.
template <class Load>
auto ByPath(const std::string& path, Load load) {
  try {
    // Only what `load` throws before it returns is caught; an asynchronous load that fails later
    // goes to its error callback.
    return load();
  } catch (const std::invalid_argument& refusal) {
    if (Resources::Exists(path)) {
      throw std::invalid_argument(std::string(refusal.what()) + "; " + path +
                                  " is one of the package's built-in resources, which "
                                  "Utils.GetResourcesData loads");
    }
    std::string folder = path.substr(0, path.find('/'));
    // The group is checked again because a path can be refused for another reason: a model's
    // animation outside an "Anim" folder has a valid group and keeps its own message.
    if (!ParseResGroup(AssetNameInfo::GroupNameOf(path)) && Resources::IsFolder(folder)) {
      throw std::invalid_argument(path + " is not one of the package's built-in resources");
    }
    // Passes on the original exception unchanged.
    throw;
  }
}

void LoadForScripts(int event_id, const std::string& path, float priority, Keep keep) {
  // The lambdas copy what they use, since they may run long after this function has returned.
  auto on_finish = [=](Object* asset) {
    // The asset is kept before the script hears of it, so nothing that the script does in its
    // handler can free it first.
    if (asset && keep == Keep::Yes) KeepAsset(*asset);
    GlobalEventHanlder::Call(event_id, path, asset);
  };
  auto on_error = [=] {
    GlobalEventHanlder::Call(event_id, path, nullptr);
    LogFailedLoad(path);
  };
  ByPath(path, [&] {
    return Loader().LoadAssetAsync(path, on_finish, on_error, &AssetType::Any(), priority);
  });
}

}  // namespace

AssetManager& Loader() {
  AssetManager* loader = AssetManager::Instance();
  if (!loader) throw std::logic_error("there is no AssetManager to load with");
  return *loader;
}

// Returns a reference, so the same call reads the setting and changes it.
bool& autoUnloadAtlas() { return Slot<Settings>().auto_unload_atlas; }

void CallUpdate() {
  // Frees at most one atlas a call, which spreads the work over many calls.
  if (autoUnloadAtlas()) AssetBundleInfo::UnloadOneUnusedAtlas();
}

// Looks for the bundle in the manifest. It does not open the bundle, so true does not prove that
// the asset is in it.
bool IsExist(const std::string& path) {
  return AssetManager::GetResInfo(AssetManager::GetBundleName(path)) != nullptr;
}

Object* Load(const std::string& path) {
  return ByPath(path, [&] {
    Object* asset = Loader().LoadAsset(path, &AssetType::Any());
    // The loader names the bundle, which the script never wrote.
    if (!asset && CurrentManifest() && !IsExist(path)) {
      // Logged only when there is a manifest and it lacks the bundle. An asset missing from a
      // listed bundle is not reported here.
      GameDebug::LogError("No bundle holds " + path);
    }
    return asset;
  });
}

Object* LoadAnim(const std::string& path) {
  Object* asset = Load(path);
  if (asset) KeepAsset(*asset);
  return asset;
}

void LoadAsync(int eventId, const std::string& path, float priority) {
  LoadForScripts(eventId, path, priority, Keep::No);
}

void LoadAnimAsync(int eventId, const std::string& path, float priority) {
  LoadForScripts(eventId, path, priority, Keep::Yes);
}

void LoadDynamicAtlasAsync(int eventId, const std::string& path, float priority) {
  LoadForScripts(eventId, path, priority, Keep::Yes);
}

// The native form: no event and no priority. An empty callback is allowed, and a failure is then
// just logged.
void LoadAsync(const std::string& path, OnLoadAssetCallback callback) {
  auto on_finish = [=](Object* asset) {
    if (callback) callback(asset, LoadErrorCode::None);
  };
  auto on_error = [=] {
    if (callback) callback(nullptr, LoadErrorCode::AssetLoadFail);
    LogFailedLoad(path);
  };
  ByPath(path,
         [&] { return Loader().LoadAssetAsync(path, on_finish, on_error, &AssetType::Any()); });
}

void LoadStreamingAssetsText(int eventId, const std::string& path) {
  std::optional<std::string> text = AssetManager::LoadStreamingAssetsText(path);
  // The event is sent even when the read failed, with an empty value, so a waiting script gets its
  // answer.
  GlobalEventHanlder::Call(eventId, path, text);
  if (!text) GameDebug::LogError("LoadStreamingAssetsText Error! " + path);
}

void LoadStreamingAssetsTexture(int eventId, const std::string& path) {
  Texture& texture = AssetManager::LoadStreamingAssetsTexture(path);
  // Each read makes a new one, which only the script knows of.
  TrackAsset(texture, {});
  GlobalEventHanlder::Call(eventId, path, texture);
}

std::shared_ptr<AsyncOperation> UnloadUnusedAssets() {
  // Objects that scripts hold are supplied as further ones in use, as the scene alone does not
  // show them.
  return skiff::UnloadUnusedAssets(&LuaState::HeldObjects);
}

std::shared_ptr<AsyncOperation> UnloadAssetsAndGC(bool forceGC) {
  // 70 megabytes make 71,680 kilobytes, the unit in which the free memory is compared.
  constexpr int64_t kWarningKilobytes = WARNING_MEMORY * 1024;
  // Free memory is asked for only on a mobile host and when not forced. Callers must expect null,
  // which means that nothing was started.
  if (!forceGC &&
      !(Host::Current().IsMobile() && AndroidAPI::getFreeMemory() < kWarningKilobytes)) {
    return nullptr;
  }
  Log::Info("ResourceManager UnloadUnusedAssets and GC");
  return UnloadUnusedAssets();
}

}  // namespace skiff::AssetPipeline::ResourceManager
