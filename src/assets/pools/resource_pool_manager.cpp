#include "assets/pools/resource_pool_manager.h"

#include "assets/loading/resource_manager.h"
#include "core/scene/scene_object_ext.h"
#include "core/timers/js_timer.h"
#include "engine/base/slot.h"
#include "engine/game_time.h"
#include "engine/reflect/class_info.h"
#include "engine/scene/scenes.h"

namespace skiff::AssetPipeline {

namespace {

using PoolType = ResourcePoolManager::PoolType;
using Handler = ResourcePoolManager::Handler;

constexpr float kCleanUpSeconds = 5;

constexpr std::pair<PoolType, const char*> kPoolNames[] = {{PoolType::UI, "UI"},
                                                           {PoolType::Model, "Model"},
                                                           {PoolType::Effect, "Effect"},
                                                           {PoolType::Scene, "Scene"}};

struct Statics {
  Ref<ResourcePoolManager> instance;
  bool quitting = false;
};

Object* LoadTemplate(const std::string& path) {
  return ResourceManager::Loader().LoadAsset(path, &ClassInfo::Of<SceneObject>());
}

SceneObject* PlaceUnder(SceneObject* parent, Transform* copy) {
  if (!copy) return nullptr;
  if (parent) SceneObjectExt::AddPoolChild(parent, &copy->object());
  return &copy->object();
}

}  // namespace

ResourcePoolManager* ResourcePoolManager::Instance() {
  auto& statics = Slot<Statics>();
  if (!statics.instance && !statics.quitting) {
    statics.instance = &NewKeptComponent<ResourcePoolManager>("ResourcePoolManager");
  }
  return statics.instance;
}

void ResourcePoolManager::OnWake() {
  JSTimer::Instance().SetupTimer(ClearDestroyPoolItemTimer,
                                 {this, &ResourcePoolManager::ClearDestroyPoolItem},
                                 kCleanUpSeconds);
}

void ResourcePoolManager::OnQuit() {
  Slot<Statics>().quitting = true;
  Log::Info("ResourcePoolManager quits");
  JSTimer::Instance().CancelTimer(ClearDestroyPoolItemTimer);
}

SceneObject* ResourcePoolManager::LoadUI(const std::string& assetPath) {
  return static_cast<SceneObject*>(LoadTemplate(assetPath));
}

void ResourcePoolManager::Setup() {
  if (!spawn_pools_.empty()) return;
  for (const auto& [type, name] : kPoolNames) {
    Brindle::SpawnPool& pool = Brindle::SpawnRegistry::Create(name);
    pool.group().SetParent(&transform());
    spawn_pools_[type] = &pool;
  }
}

Brindle::SpawnPool* ResourcePoolManager::GetSpawnPool(PoolType poolType) const {
  auto found = spawn_pools_.find(poolType);
  return found == spawn_pools_.end() ? nullptr : found->second.get();
}

bool ResourcePoolManager::IsPooled(const std::string& assetPath, PoolType poolType) const {
  Brindle::SpawnPool* spawn_pool = GetSpawnPool(poolType);
  auto pool = spawn_pool ? spawn_pool->GetPrefabPool(assetPath) : nullptr;
  return pool && pool->prefab;
}

// False when the asset is no template.
bool ResourcePoolManager::CreatePrefabPool(const std::string& assetPath, PoolType poolType,
                                           Object* asset, const PrefabPoolOption& option) {
  auto* prefab = dynamic_cast<SceneObject*>(asset);
  Brindle::SpawnPool* spawn_pool = GetSpawnPool(poolType);
  if (!prefab || !spawn_pool) return false;
  unload_on_scene_change_[{poolType, assetPath}] = option.unloadChangeScene;
  auto pool = std::make_shared<Brindle::PrefabPool>(prefab->transform(), assetPath);
  option.CopyTo(*pool);
  spawn_pool->CreatePrefabPool(std::move(pool));
  return true;
}

Transform* ResourcePoolManager::SpawnPooled(const std::string& assetPath, PoolType poolType) {
  Brindle::SpawnPool* spawn_pool = GetSpawnPool(poolType);
  return spawn_pool ? spawn_pool->Spawn(assetPath) : nullptr;
}

Transform* ResourcePoolManager::SpawnSync(const std::string& assetPath, PoolType poolType,
                                          const PrefabPoolOption* poolOption) {
  if (GetSpawnPool(poolType) && !IsPooled(assetPath, poolType)) {
    CreatePrefabPool(assetPath, poolType, LoadTemplate(assetPath),
                     poolOption ? *poolOption : PrefabPoolOption());
  }
  return SpawnPooled(assetPath, poolType);
}

Transform* ResourcePoolManager::SpawnModel(const std::string& assetPath) {
  return SpawnSync(assetPath, PoolType::Model, poolConfig.GetPoolOption(assetPath));
}

Transform* ResourcePoolManager::SpawnEffect(const std::string& assetPath) {
  return SpawnSync(assetPath, PoolType::Effect, poolConfig.GetPoolOption(assetPath));
}

Transform* ResourcePoolManager::SpawnUI(const std::string& assetPath) {
  return SpawnSync(assetPath, PoolType::UI, poolConfig.GetPoolOption(assetPath));
}

SceneObject* ResourcePoolManager::SpawnModelGo(const std::string& assetPath, SceneObject* parent) {
  return PlaceUnder(parent, SpawnModel(assetPath));
}

SceneObject* ResourcePoolManager::SpawnEffectGo(const std::string& assetPath, SceneObject* parent) {
  return PlaceUnder(parent, SpawnEffect(assetPath));
}

SceneObject* ResourcePoolManager::SpawnUIGo(const std::string& assetPath, SceneObject* parent) {
  return PlaceUnder(parent, SpawnUI(assetPath));
}

Handler ResourcePoolManager::SpawnAsync(const std::string& assetPath, PoolType poolType,
                                        Getter getter, OnLoadError onError,
                                        const PrefabPoolOption* poolOption, float priority) {
  if (!GetSpawnPool(poolType)) return nullptr;
  auto on_arrival = [=, self = Ref<ResourcePoolManager>(this),
                     option = poolOption ? *poolOption : PrefabPoolOption()](Object* asset) {
    if (!self) return;
    if (!self->IsPooled(assetPath, poolType) &&
        !self->CreatePrefabPool(assetPath, poolType, asset, option)) {
      if (onError) onError();
    } else if (getter && self) {
      getter(PlaceUnder(nullptr, self->SpawnPooled(assetPath, poolType)));
    }
  };
  if (IsPooled(assetPath, poolType)) {
    on_arrival(nullptr);
    return nullptr;
  }
  return ResourceManager::Loader().LoadAssetAsync(assetPath, on_arrival, onError,
                                                  &ClassInfo::Of<SceneObject>(), priority);
}

Handler ResourcePoolManager::CacheAsync(const std::string& assetPath, PoolType poolType) {
  return SpawnAsync(assetPath, poolType, nullptr, nullptr, poolConfig.GetPoolOption(assetPath),
                    AssetLoadPriority::Cache);
}

Handler ResourcePoolManager::SpawnModelAsync(const std::string& assetPath, Getter getter,
                                             OnLoadError onError, float priority) {
  return SpawnAsync(assetPath, PoolType::Model, std::move(getter), std::move(onError),
                    poolConfig.GetPoolOption(assetPath), priority);
}

Handler ResourcePoolManager::SpawnEffectAsync(const std::string& assetPath, Getter getter,
                                              OnLoadError onError, float priority) {
  return SpawnAsync(assetPath, PoolType::Effect, std::move(getter), std::move(onError),
                    poolConfig.GetPoolOption(assetPath), priority);
}

Handler ResourcePoolManager::SpawnSceneEffectAsync(const std::string& assetPath, Getter getter,
                                                   OnLoadError onError) {
  return SpawnEffectAsync(assetPath, std::move(getter), std::move(onError),
                          AssetLoadPriority::Default);
}

Handler ResourcePoolManager::SpawnUIAsync(const std::string& assetPath, Getter getter,
                                          OnLoadError onError) {
  return SpawnAsync(assetPath, PoolType::UI, std::move(getter), std::move(onError),
                    poolConfig.GetPoolOption(assetPath), AssetLoadPriority::Default);
}

void ResourcePoolManager::DespawnModel(Transform& instance) {
  Despawn(instance, PoolType::Model, false);
}

void ResourcePoolManager::DespawnUI(SceneObject& sceneObject) {
  Despawn(sceneObject.transform(), PoolType::UI, false);
}

void ResourcePoolManager::DespawnEffect(SceneObject& sceneObject, bool unloadAssetImmediate) {
  Despawn(sceneObject.transform(), PoolType::Effect, unloadAssetImmediate);
}

void ResourcePoolManager::DespawnScene(SceneObject& sceneObject, bool unloadAssetImmediate) {
  Despawn(sceneObject.transform(), PoolType::Scene, unloadAssetImmediate);
}

void ResourcePoolManager::Despawn(Transform& instance, PoolType poolType, bool unload) {
  Brindle::SpawnPool* spawn_pool = GetSpawnPool(poolType);
  auto pool = spawn_pool ? spawn_pool->Despawn(instance) : nullptr;
  if (pool && unload) DestroyIfUnused(*pool, poolType);
}

void ResourcePoolManager::DestroyIfUnused(const Brindle::PrefabPool& pool, PoolType poolType) {
  Brindle::SpawnPool* spawn_pool = GetSpawnPool(poolType);
  if (spawn_pool && pool.spawnedCount() == 0) spawn_pool->DestroyPrefabPool(pool);
}

void ResourcePoolManager::OnChangeScene() {
  for (PoolType type : {PoolType::Effect, PoolType::Scene, PoolType::Model, PoolType::UI}) {
    Brindle::SpawnPool* spawn_pool = GetSpawnPool(type);
    if (!spawn_pool) continue;
    for (const auto& [path, pool] : Brindle::SpawnPool::PrefabPools(spawn_pool->prefabPools())) {
      if (unload_on_scene_change_[{type, path}]) DestroyIfUnused(*pool, type);
    }
  }
  last_scene_change_ = Time::Now();
}

void ResourcePoolManager::ClearDestroyPoolItem() {
  for (const auto& [type, pool] : spawn_pools_) {
    if (pool) pool->ClearDestroyItem();
  }
}

}  // namespace skiff::AssetPipeline
