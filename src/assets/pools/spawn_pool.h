// A named set of template pools. Copies are made, and put away, under its own scene object.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/pools/prefab_pool.h"

namespace skiff::Brindle {

class SpawnPool : public Component {
 public:
  using PrefabPools = std::map<std::string, std::shared_ptr<PrefabPool>>;

  Transform& group() const { return transform(); }
  const PrefabPools& prefabPools() const { return pools_; }

  // Registers it under its `bundleName`, in place of any other, and preloads as its rules say.
  void CreatePrefabPool(std::shared_ptr<PrefabPool> prefabPool);
  // Null when there is none.
  std::shared_ptr<PrefabPool> GetPrefabPool(const std::string& bundleName) const;
  // Destroys its copies too, in use or not.
  void DestroyPrefabPool(const PrefabPool& prefabPool);

  // An active copy of that template; null without its pool, or at the pool's limit.
  Transform* Spawn(const std::string& bundleName);
  // Gives the pool that the copy belongs to. One that belongs to none is logged and left alone.
  std::shared_ptr<PrefabPool> Despawn(Transform& instance);

  // Forgets the copies that were destroyed elsewhere.
  void ClearDestroyItem();

  // The templates by name. Setting them makes pools that preload nothing.
  std::map<std::string, Transform*> prefabs() const;
  void SetPrefabs(const std::map<std::string, Transform*>& prefabs);

  std::string poolName;

 private:
  void OnDestroy() override;

  PrefabPools pools_;
};

namespace SpawnRegistry {

// A new pool on a new scene object, named `name` + "Pool". Throws when the name is taken.
SpawnPool& Create(const std::string& name);
// Null when there is none.
SpawnPool* Find(const std::string& name);

}  // namespace SpawnRegistry

}  // namespace skiff::Brindle
