// The copies of one template in a spawn pool: those in use, and those put away for reuse.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/scene/transform.h"

namespace skiff::Brindle {

class SpawnPool;

struct PoolRules {
  // How many copies are made ahead. With `preloadTime` that begins after `preloadDelay` seconds and
  // is spread over `preloadFrames`.
  int preloadAmount = 1;
  bool preloadTime = false;
  int preloadFrames = 2;
  float preloadDelay = 0;

  // With `limitAmount` copies in use a spawn fails, or with `limitFIFO` takes the oldest one.
  bool limitInstances = false;
  int limitAmount = 100;
  bool limitFIFO = false;

  // While there are more copies than `cullAbove`, up to `cullMaxPerPass` despawned ones are
  // destroyed every `cullDelay` seconds.
  bool cullDespawned = false;
  int cullAbove = 50;
  int cullDelay = 60;
  int cullMaxPerPass = 5;
};

class PrefabPool : public PoolRules, public std::enable_shared_from_this<PrefabPool> {
 public:
  using Copies = std::deque<Ref<Transform>>;

  PrefabPool(Transform& prefab, std::string bundleName)
      : prefab(&prefab), bundleName(std::move(bundleName)) {}

  // Oldest first; they may hold copies that were destroyed elsewhere. The counts leave those out.
  const Copies& spawned() const { return spawned_; }
  const Copies& despawned() const { return despawned_; }
  int spawnedCount() const;
  int totalCount() const;

  const Ref<Transform> prefab;
  const std::string bundleName;  // what its spawn pool knows it by

 private:
  friend class SpawnPool;

  void Join(SpawnPool& owner);
  // Destroys the copies, and makes no more.
  void Close();
  Transform* Spawn();
  // False when it is not a copy from this pool.
  bool Despawn(Transform& copy);
  void ForgetDestroyed();

  Transform* NewCopy();
  void PutAway(Transform& copy);
  int MissingPreloads() const;
  void Preload(int count);
  static Routine PreloadOverTime(std::shared_ptr<PrefabPool> self);
  static Routine Cull(std::shared_ptr<PrefabPool> self);

  Ref<SpawnPool> owner_;
  Copies spawned_;
  Copies despawned_;
  RoutineId preloading_;
  RoutineId culling_;
};

}  // namespace skiff::Brindle
