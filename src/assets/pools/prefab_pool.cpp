#include "assets/pools/prefab_pool.h"

#include <algorithm>

#include "assets/pools/spawn_pool.h"
#include "engine/content/object_template.h"

namespace skiff::Brindle {

namespace {

int CountAlive(const PrefabPool::Copies& copies) {
  return int(std::count_if(copies.begin(), copies.end(), [](Transform* copy) { return copy; }));
}

// Null when none is left.
Transform* TakeOldest(PrefabPool::Copies& copies) {
  Transform* copy = nullptr;
  for (; !copy && !copies.empty(); copies.pop_front()) copy = copies.front();
  return copy;
}

}  // namespace

int PrefabPool::spawnedCount() const { return CountAlive(spawned_); }

int PrefabPool::totalCount() const { return CountAlive(spawned_) + CountAlive(despawned_); }

void PrefabPool::Join(SpawnPool& owner) {
  owner_ = &owner;
  if (preloadTime) {
    preloading_ = owner.StartRoutine(PreloadOverTime(shared_from_this()));
  } else {
    Preload(MissingPreloads());
  }
}

void PrefabPool::Close() {
  owner_ = nullptr;
  preloading_.Stop();
  culling_.Stop();
  for (Copies* copies : {&spawned_, &despawned_}) {
    while (Transform* copy = TakeOldest(*copies)) Destroy(&copy->object());
  }
}

Transform* PrefabPool::Spawn() {
  if (limitInstances && spawnedCount() >= limitAmount) {
    Transform* oldest = limitFIFO ? TakeOldest(spawned_) : nullptr;
    if (!oldest) return nullptr;
    PutAway(*oldest);
  }
  Ref<Transform> copy = TakeOldest(despawned_);
  if (!copy) copy = NewCopy();
  if (!copy) return nullptr;
  spawned_.push_back(copy);
  copy->object().SetActive(true);
  return copy;
}

bool PrefabPool::Despawn(Transform& copy) {
  auto found = std::find(spawned_.begin(), spawned_.end(), &copy);
  if (found == spawned_.end()) {
    return std::find(despawned_.begin(), despawned_.end(), &copy) != despawned_.end();
  }
  spawned_.erase(found);
  PutAway(copy);
  if (owner_ && cullDespawned && !culling_.running() && totalCount() > cullAbove) {
    culling_ = owner_->StartRoutine(Cull(shared_from_this()));
  }
  return true;
}

void PrefabPool::ForgetDestroyed() {
  for (Copies* copies : {&spawned_, &despawned_}) {
    std::erase_if(*copies, [](Transform* copy) { return !copy; });
  }
}

// Here and below, a copy's components may destroy it, or close the pool, as they wake or sleep.
Transform* PrefabPool::NewCopy() {
  if (!owner_ || !prefab) return nullptr;
  SceneObject& copy = Instantiate(prefab->object(), &owner_->group());
  if (!owner_) Destroy(&copy);
  return owner_ && copy.alive() ? &copy.transform() : nullptr;
}

void PrefabPool::PutAway(Transform& copy) {
  copy.object().SetActive(false);
  if (!copy.alive()) return;
  if (!owner_) return Destroy(&copy.object());
  // Under the group it outlives the parent, and the scene, that it was used in.
  copy.SetParent(&owner_->group(), false);
  despawned_.push_back(&copy);
}

int PrefabPool::MissingPreloads() const {
  int wanted = limitInstances ? std::min(preloadAmount, limitAmount) : preloadAmount;
  return std::max(wanted, 0) - totalCount();
}

void PrefabPool::Preload(int count) {
  for (; count > 0; --count) {
    Transform* copy = NewCopy();
    if (!copy) return;
    PutAway(*copy);
  }
}

Routine PrefabPool::PreloadOverTime(std::shared_ptr<PrefabPool> self) {
  co_await Seconds(self->preloadDelay);
  for (int frames = std::max(self->preloadFrames, 1); frames > 0; --frames) {
    int missing = self->MissingPreloads();
    if (missing <= 0) co_return;
    self->Preload((missing - 1) / frames + 1);
    co_await NextFrame();
  }
}

Routine PrefabPool::Cull(std::shared_ptr<PrefabPool> self) {
  do {
    co_await Seconds(self->cullDelay);
    for (int left = std::min(self->cullMaxPerPass, self->totalCount() - self->cullAbove); left > 0;
         --left) {
      Transform* copy = TakeOldest(self->despawned_);
      if (!copy) co_return;
      Destroy(&copy->object());
    }
  } while (self->totalCount() > self->cullAbove);
}

}  // namespace skiff::Brindle
