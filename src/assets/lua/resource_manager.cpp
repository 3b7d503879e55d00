#include "assets/loading/resource_manager.h"

#include "core/files/game_res_path.h"
#include "engine/content/unused_assets.h"
#include "engine/reflect/describe.h"

namespace skiff::AssetPipeline::ResourceManager {

namespace {

// Some ids and priorities read as 0 when they are not numbers.
template <class Number>
Number OrZero(const Value& value) {
  return value.is(Value::Kind::Number) ? FromValue<Number>(value) : 0;
}

const auto kAssetManager = Describe<AssetManager, Component>(
    "AssetManager", "The bundle loader. Scripts reach it through `ResourceManager`.");

const auto kResourceManager =
    DescribeStatics("ResourceManager",
                    "Loads assets by path. What takes an event id answers through the global "
                    "callback, with that id, the path, and the asset or nil.")
        .StaticVariable("autoUnloadAtlas", []() -> bool& { return autoUnloadAtlas(); })
        .Static("GetPersistentDataPath()", &GameResPath::persistentDataPath)
        .ExactCount()
        .Static("IsExist(path)", &IsExist)
        .ExactCount()
        .Doc("Whether the manifest lists the path's bundle.")
        .Static("Load(path)", &Load)
        .ExactCount()
        .Static("LoadAnim(path)", &LoadAnim)
        .ExactCount()
        .Doc("Also keeps the asset from `UnloadUnusedAssets`.")
        .Static("LoadAsync(eventId, path, priority)",
                [](const Value& event_id, const std::string& path, const Value& priority) {
                  LoadAsync(OrZero<int>(event_id), path, OrZero<float>(priority));
                })
        .ExactCount()
        .Doc("Lower priorities are served first; 100 is the usual one.")
        .Static("LoadAnimAsync(eventId, path, priority)", &LoadAnimAsync)
        .ExactCount()
        .Doc("Also keeps the asset from `UnloadUnusedAssets`.")
        .Static("LoadDynamicAtlasAsync(eventId, path, priority)", &LoadDynamicAtlasAsync)
        .ExactCount()
        .Doc("Also keeps the asset from `UnloadUnusedAssets`.")
        .Static("LoadAssets(path)", [](const std::string&) { return std::vector<Object*>(); })
        .ExactCount()
        .Doc("Always empty.")
        .Static("LoadAnimController(path, type)",
                [](const std::string&, const ClassInfo&) -> Object* { return nullptr; })
        .ExactCount()
        .Doc("Always nil.")
        .Static("LoadStreamingAssetsTexture(eventId, path)", &LoadStreamingAssetsTexture)
        .ExactCount()
        .Doc("Reads a file of the package and answers at once. A failed read has no pixels.")
        .Static("LoadStreamingAssetsText(eventId, path)", &LoadStreamingAssetsText)
        .ExactCount()
        .Doc("Reads a file of the package and answers at once. One that it lacks is empty.")
        .Static("CleanLoadQueue()", [] { Loader().CleanLoadQueue(); })
        .ExactCount()
        .Doc("Answers the loads that have not started with nil, other than those of UI bundles.")
        .Static("AddAssetBundleRef(path)",
                [](const std::string& path) { Loader().AddAssetBundleRef(path); })
        .ExactCount()
        .Doc("Keeps the path's loaded bundle, and those that it needs, from being unloaded.")
        .Static("DelAssetBundleRef(path)",
                [](const std::string& path) { Loader().DelAssetBundleRef(path); })
        .ExactCount()
        .Static("UnloadAssetBundle(path, unloadAll)",
                [](const std::string& path, bool all) { Loader().UnloadAssetBundle(path, all); })
        .ExactCount()
        .Doc("With `unloadAll`, the assets that were loaded from the bundles are destroyed too.")
        .Static("UnloadUnusedAssetBundle()", [] { Loader().UnloadUnusedAssetBundle(); })
        .ExactCount()
        .Doc("Unloads every bundle without references, other than atlases and fonts.")
        .Static("UnloadAtlas(unloadAll)", [](bool) {})
        .ExactCount()
        .Doc("Has no effect.")
        .Static("UnloadAsset(asset)",
                [](Object* asset) {
                  if (asset) UnloadAsset(*asset);
                })
        .ExactCount()
        .Static("UnloadUnusedAssets()", [] { ResourceManager::UnloadUnusedAssets(); })
        .ExactCount()
        .Doc("Frees the assets that neither a scene object nor a script uses.")
        .Static("UpdateLanguageName(jianTiChangeAtlas)",
                [](bool) { Loader().UpdateLanguageName(); })
        .ExactCount()
        .Doc("Switches to the language of the preference \"GameLanguageName\".");

}  // namespace

}  // namespace skiff::AssetPipeline::ResourceManager
