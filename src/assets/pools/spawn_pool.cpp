#include "assets/pools/spawn_pool.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/base/slot.h"
#include "engine/scene/scene_object.h"

namespace skiff::Brindle {

namespace {

struct Registry {
  std::map<std::string, Ref<SpawnPool>> pools;
};

}  // namespace

void SpawnPool::CreatePrefabPool(std::shared_ptr<PrefabPool> prefabPool) {
  if (auto replaced = std::exchange(pools_[prefabPool->bundleName], prefabPool)) replaced->Close();
  prefabPool->Join(*this);
}

std::shared_ptr<PrefabPool> SpawnPool::GetPrefabPool(const std::string& bundleName) const {
  auto found = pools_.find(bundleName);
  return found == pools_.end() ? nullptr : found->second;
}

void SpawnPool::DestroyPrefabPool(const PrefabPool& prefabPool) {
  std::shared_ptr<PrefabPool> pool = GetPrefabPool(prefabPool.bundleName);
  if (pool.get() != &prefabPool) return;
  pools_.erase(pool->bundleName);
  pool->Close();
}

Transform* SpawnPool::Spawn(const std::string& bundleName) {
  std::shared_ptr<PrefabPool> pool = GetPrefabPool(bundleName);
  return pool ? pool->Spawn() : nullptr;
}

std::shared_ptr<PrefabPool> SpawnPool::Despawn(Transform& instance) {
  for (const auto& [name, listed] : pools_) {
    // Callbacks run, and may change the list, only in the pool that ends the walk.
    if (std::shared_ptr<PrefabPool> pool = listed; pool->Despawn(instance)) return pool;
  }
  Log::Error(fmt::format("SpawnPool {}: {} not found in SpawnPool", poolName, instance.name()));
  return nullptr;
}

void SpawnPool::ClearDestroyItem() {
  for (const auto& [name, pool] : pools_) pool->ForgetDestroyed();
}

std::map<std::string, Transform*> SpawnPool::prefabs() const {
  std::map<std::string, Transform*> prefabs;
  for (const auto& [name, pool] : pools_) prefabs[name] = pool->prefab;
  return prefabs;
}

void SpawnPool::SetPrefabs(const std::map<std::string, Transform*>& prefabs) {
  for (const auto& [name, pool] : std::exchange(pools_, {})) pool->Close();
  for (const auto& [name, prefab] : prefabs) {
    if (!prefab) continue;
    auto pool = std::make_shared<PrefabPool>(*prefab, name);
    // A template that holds a pool of itself would be copied without end.
    pool->preloadAmount = 0;
    CreatePrefabPool(std::move(pool));
  }
}

void SpawnPool::OnDestroy() { SetPrefabs({}); }

SpawnPool& SpawnRegistry::Create(const std::string& name) {
  if (Find(name)) throw std::invalid_argument("there is a spawn pool named " + name + " already");
  auto& pool = SceneObject::New(name + "Pool").AddComponent<SpawnPool>();
  pool.poolName = name;
  Slot<Registry>().pools[name] = &pool;
  return pool;
}

SpawnPool* SpawnRegistry::Find(const std::string& name) {
  auto& pools = Slot<Registry>().pools;
  auto found = pools.find(name);
  return found == pools.end() ? nullptr : found->second.get();
}

}  // namespace skiff::Brindle
