// Pools of copies of the game's templates, by asset path. Until `Setup` has run there are no pools:
// spawning gives null, and the other pool operations do nothing. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "assets/loading/asset_handler.h"
#include "assets/pools/prefab_pool_config.h"
#include "assets/pools/spawn_pool.h"
#include "engine/content/async_operation.h"

namespace skiff::AssetPipeline {

class ResourcePoolManager : public Component {
 public:
  enum class PoolType { UI = 0, Model = 1, Effect = 2, Scene = 3 };

  using Getter = std::function<void(SceneObject* copy)>;
  using Handler = std::shared_ptr<AssetHandler>;

  static constexpr char ClearDestroyPoolItemTimer[] = "ClearDestroyPoolItemTimer";

  // Made on first use, but not once the application quits: it may then be null.
  static ResourcePoolManager* Instance();

  // The template itself, not a copy; null when there is none.
  SceneObject* LoadUI(const std::string& assetPath);

  void Setup();
  // Null before `Setup`.
  Brindle::SpawnPool* GetSpawnPool(PoolType poolType) const;

  // An option counts when the template's pool is made. The other forms take it from `poolConfig`.
  Transform* SpawnSync(const std::string& assetPath, PoolType poolType,
                       const PrefabPoolOption* poolOption);
  Transform* SpawnModel(const std::string& assetPath);
  Transform* SpawnEffect(const std::string& assetPath);
  Transform* SpawnUI(const std::string& assetPath);
  // These put the copy at the origin of `parent`, when there is one.
  SceneObject* SpawnModelGo(const std::string& assetPath, SceneObject* parent);
  SceneObject* SpawnEffectGo(const std::string& assetPath, SceneObject* parent);
  SceneObject* SpawnUIGo(const std::string& assetPath, SceneObject* parent);

  // A template that is pooled already answers at once, and there is then no handler. Without a
  // getter the template is only pooled.
  Handler SpawnAsync(const std::string& assetPath, PoolType poolType, Getter getter,
                     OnLoadError onError, const PrefabPoolOption* poolOption, float priority);
  Handler CacheAsync(const std::string& assetPath, PoolType poolType);
  Handler CacheModel(const std::string& path) { return CacheAsync(path, PoolType::Model); }
  Handler CacheEffect(const std::string& path) { return CacheAsync(path, PoolType::Effect); }
  Handler SpawnModelAsync(const std::string& assetPath, Getter getter, OnLoadError onError,
                          float priority);
  Handler SpawnEffectAsync(const std::string& assetPath, Getter getter, OnLoadError onError,
                           float priority);
  Handler SpawnSceneEffectAsync(const std::string& assetPath, Getter getter, OnLoadError onError);
  Handler SpawnUIAsync(const std::string& assetPath, Getter getter, OnLoadError onError);

  void DespawnModel(Transform& instance);
  void DespawnUI(SceneObject& sceneObject);
  // With the flag, the template's pool goes when this was its last copy in use.
  void DespawnEffect(SceneObject& sceneObject, bool unloadAssetImmediate);
  void DespawnScene(SceneObject& sceneObject, bool unloadAssetImmediate);

  void OnChangeScene();
  double last_scene_change() const { return last_scene_change_; }

  // These have no effect.
  static std::shared_ptr<AsyncOperation> UnloadAssetsAndGC(bool /*forceGC*/) { return nullptr; }
  SceneObject* LoadScene(const std::string& /*assetPath*/) { return nullptr; }
  Handler SpawnSceneAsync(const std::string& /*assetPath*/, const Getter&) { return nullptr; }
  bool CheckCanUnload(const std::string& /*assetPath*/) const { return false; }
  void TryUnloadPoolAndAsset(const std::string& /*assetPath*/) {}

  PrefabPoolConfig poolConfig;

 private:
  void OnWake() override;
  void OnQuit() override;

  bool IsPooled(const std::string& assetPath, PoolType poolType) const;
  bool CreatePrefabPool(const std::string& assetPath, PoolType poolType, Object* asset,
                        const PrefabPoolOption& option);
  Transform* SpawnPooled(const std::string& assetPath, PoolType poolType);
  void Despawn(Transform& instance, PoolType poolType, bool unload);
  void DestroyIfUnused(const Brindle::PrefabPool& pool, PoolType poolType);
  void ClearDestroyPoolItem();

  std::map<PoolType, Ref<Brindle::SpawnPool>> spawn_pools_;
  std::map<std::pair<PoolType, std::string>, bool> unload_on_scene_change_;
  double last_scene_change_ = 0;
};

}  // namespace skiff::AssetPipeline
