// The one loader of game content. It turns an asset path into a bundle, loads that bundle with all
// that it depends on, and hands the asset over. Main thread only.
//
// Whatever takes an asset path throws `std::invalid_argument` for one that breaks the naming rules
// (asset_name_info.h). A null `type` stands for the type that the path's extension names.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/loading/asset_handler.h"
#include "engine/base/bytes.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace skiff {
class Shader;
class Texture;
}  // namespace skiff

namespace skiff::AssetPipeline {

class AssetBundleInfo;
class BundleTable;
class LoadQueue;
struct ResInfo;
struct internalResConfig;

class AssetManager : public Component {
 public:
  enum class LoadMode { EditorLocal = 0, Assetbundle = 1 };
  static constexpr LoadMode ResLoadMode = LoadMode::Assetbundle;
  static constexpr bool UseAssetBundle = true;

  static void CreateInstance();
  // Null before `CreateInstance`.
  static AssetManager* Instance();

  AssetManager();
  ~AssetManager() override;

  // Readies the loader once the content is up to date, and fills the shader table.
  void LoadCommonAsset(std::function<void()> onFinish);
  // From the shader table, or else the engine's own; null when neither has it.
  Shader* FindShader(const std::string& shaderName) const;

  static std::string GetBundleName(const std::string& assetPath);
  // From the current manifest; null when it has no such bundle.
  static const ResInfo* GetResInfo(const std::string& bundleName);
  // Deepest first, with the current language's variants.
  static std::vector<std::string> GetAllDependencies(const std::string& bundleName);
  AssetBundleInfo& GetAssetBundleInfo(const std::string& bundleName);

  // Null when there is no such asset.
  Object* LoadAsset(const std::string& assetPath, const ClassInfo* type = nullptr);
  // A bundle that the manifest lacks calls `onError` before this returns.
  std::shared_ptr<AssetHandler> LoadAssetAsync(const std::string& path, OnLoadFinish onFinish,
                                               OnLoadError onError = nullptr,
                                               const ClassInfo* type = nullptr,
                                               float priority = AssetLoadPriority::Default);
  std::shared_ptr<AssetHandler> LoadAssetAsync(const std::string& path,
                                               const std::string& bundleName,
                                               const std::string& assetName, OnLoadFinish onFinish,
                                               OnLoadError onError, const ClassInfo* type,
                                               float priority);
  // Answers the loads that have not started with no asset, other than those of UI bundles.
  void CleanLoadQueue();

  // Loads no dependencies of the scene's bundle, and never calls `onUpdateProgress`.
  void LoadLevelAsync(const std::string& sceneName, const std::string& assetName, bool addtive,
                      std::function<void()> onFinish,
                      std::function<void(float)> onUpdateProgress = nullptr,
                      OnLoadError onError = nullptr);

  // A bundle stays loaded while an asset path holds a reference to it, or to one that needs it.
  void AddAssetBundleRef(const std::string& assetPath);
  void DelAssetBundleRef(const std::string& assetPath);
  // With `unloadAll`, the assets that were loaded from the bundles are destroyed too.
  void UnloadAssetBundle(const std::string& assetPath, bool unloadAll);
  void UnloadUnusedAssetBundle();
  // Forgets a bundle's record without unloading it.
  void RremoveBundle(const std::string& bundleName);
  // There is no such queue: bundles go only when they are unloaded as above.
  void AddUnloadBundleToQueue(const std::string& /*bundleName*/) {}
  void RemoveUnloadBundleToQueue(const std::string& /*bundleName*/) {}

  // Reads the language preference again, and drops the bundles of the language before.
  void UpdateLanguageName();
  static const std::string& LanguageName();
  // True in the base language, which has no variants.
  static bool IsJianTi();

  // Null when the package has no internal record.
  static const internalResConfig* InternalResConfig();
  // Blocking reads of the package's own files. One that it lacks is empty; none is a failed read.
  static std::optional<Bytes> LoadStreamingFile(const std::string& path);
  static std::optional<std::string> LoadStreamingAssetsText(const std::string& path);
  // Without pixels when the read failed.
  static Texture& LoadStreamingAssetsTexture(const std::string& path);

  Signal<> OnBeginLoadScene;

 private:
  void OnFrame() override;

  void CreateWithDependencies(const ResInfo& entry);
  void UnloadIfIdle(const std::string& bundleName, bool unloadAll);

  Routine Preload(std::function<void()> onFinish);
  Routine PreloadShaders(ResInfo entry);
  void FillShaderTable(AssetBundleInfo& record);

  std::unique_ptr<BundleTable> table_;
  std::unique_ptr<LoadQueue> queue_;
  std::unordered_map<std::string, Ref<Shader>> shaders_;
};

}  // namespace skiff::AssetPipeline
