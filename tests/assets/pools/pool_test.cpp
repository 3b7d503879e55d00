/*
 * Exercises the prefab pools behind the one ResourcePoolManager instance: spawning, returning,
 * limiting, preloading, culling and dropping copies. The fixture registers its assets and installs
 * them in its constructor, so a test can spawn at once, but has to call Setup() first, because
 * spawning gives null before that. Pools are looked up by type and then by asset path, and the
 * tests read the counts of a pool between steps of simulated time.
 */
#include "assets/content_test.h"
#include "assets/pools/resource_pool_manager.h"
#include "core/timers/js_timer.h"
#include "engine/content/unused_assets.h"
#include "engine/scene/scene_object.h"

namespace skiff::AssetPipeline {
namespace {

using PoolType = ResourcePoolManager::PoolType;

constexpr char kHero[] = "Model/Hero.prefab";

class PoolTest : public ContentTest {
 protected:
  PoolTest() {
    AddAsset(kHero, "{}");
    AddAsset("Effect/Spark.prefab", "{}");
    AddAsset("Effect/Text.txt", "");
    Install();
  }

  static ResourcePoolManager& pools() { return *ResourcePoolManager::Instance(); }
  static std::shared_ptr<Brindle::PrefabPool> PoolOf(const char* path = kHero,
                                                     PoolType type = PoolType::Model) {
    return pools().GetSpawnPool(type)->GetPrefabPool(path);
  }
  Transform* Spawn() {
    // Setup() runs again on every call here, and the limit test relies on this keeping the
    // existing pool and its copies.
    pools().Setup();
    return pools().SpawnSync(kHero, PoolType::Model, &option);
  }

  PrefabPoolOption option;
};

TEST_F(PoolTest, OnlyLoadsTemplatesUntilItIsSetUp) {
  EXPECT_EQ(pools().LoadUI(kHero), loader().LoadAsset(kHero));
  EXPECT_EQ(pools().SpawnModel(kHero), nullptr);
  EXPECT_EQ(pools().CacheModel(kHero), nullptr);
  pools().OnChangeScene();
  EXPECT_TRUE(JSTimer::Instance().IsTimerExist("ClearDestroyPoolItemTimer"));
  StepFor(6);
}

TEST_F(PoolTest, ReusesCopiesAndForgetsDestroyedOnes) {
  pools().Setup();
  SceneObject& parent = SceneObject::New("Parent");
  Ref<SceneObject> first = pools().SpawnModelGo(kHero, &parent);
  EXPECT_EQ(first->Path(), "Parent/Hero");
  pools().DespawnModel(first->transform());
  // Returning a copy twice must not list it as free twice, or the next two spawns would hand out
  // the same object.
  pools().DespawnModel(first->transform());
  // The returned copy has moved under the pool's own group by now, so destroying its former parent
  // leaves it alive.
  DestroyNow(&parent);
  EXPECT_FALSE(first->active());
  EXPECT_EQ(first->Path(), "ResourcePoolManager/ModelPool/Hero");

  EXPECT_EQ(pools().SpawnModelGo(kHero, nullptr), first);
  EXPECT_TRUE(first->active());
  EXPECT_NE(pools().SpawnModelGo(kHero, nullptr), first);
  DestroyNow(first);
  EXPECT_EQ(PoolOf()->spawnedCount(), 1);
  UnloadUnusedAssets();
  StepFor(6);
  EXPECT_EQ(PoolOf()->spawned().size(), 1u);
  EXPECT_TRUE(PoolOf()->prefab);

  pools().DespawnModel(SceneObject::New("Stranger").transform());
  EXPECT_TRUE(TakeError("SpawnPool Model: Stranger not found in SpawnPool"));
}

TEST_F(PoolTest, AtItsLimitAPoolRefusesOrTakesTheOldest) {
  // The preload asks for 5 copies but the limit of 2 wins, as the total at the end shows.
  option.preloadAmount = 5;
  option.limitInstances = true;
  option.limitAmount = 2;
  Transform* oldest = Spawn();
  Transform* second = Spawn();
  EXPECT_EQ(Spawn(), nullptr);
  // With this set, a spawn at the limit takes back the copy that has been out longest and puts it
  // last in line, so the next one yields the second copy.
  PoolOf()->limitFIFO = true;
  EXPECT_EQ(Spawn(), oldest);
  EXPECT_EQ(Spawn(), second);
  EXPECT_EQ(PoolOf()->totalCount(), 2);
}

TEST_F(PoolTest, PreloadsOverFramesAndCullsInPasses) {
  option = PrefabPoolOption(9, true, 4, 10, 3, false, 0, false, false);
  option.preloadTime = true;
  option.preloadDelay = 1;
  Transform* copy = Spawn();
  std::vector<int> counts = {PoolOf()->totalCount()};
  auto watch = [&](int frames, double seconds) {
    for (int i = 0; i < frames; ++i) {
      Step(1, seconds);
      // Only changes are recorded, which keeps the expected lists independent of how many frames a
      // stage takes.
      if (PoolOf()->totalCount() != counts.back()) counts.push_back(PoolOf()->totalCount());
    }
  };
  watch(8, 0.25);
  pools().DespawnModel(*copy);
  // These 38 frames make 9.5 seconds, in which nothing may be culled yet. The next 30 seconds see
  // two passes, 9 to 6 and then 6 to 4, where culling stops.
  watch(38, 0.25);
  EXPECT_THAT(counts, testing::ElementsAre(1, 5, 9));
  watch(120, 0.25);
  EXPECT_THAT(counts, testing::ElementsAre(1, 5, 9, 6, 4));
  EXPECT_EQ(pools().GetSpawnPool(PoolType::Model)->group().children().size(), 4u);
}

TEST_F(PoolTest, SpawnsOnceTheTemplateHasArrived) {
  pools().Setup();
  std::vector<SceneObject*> copies;
  int errors = 0;
  auto spawn = [&](const char* path) {
    return pools().SpawnSceneEffectAsync(
        path, [&](SceneObject* copy) { copies.push_back(copy); }, [&] { ++errors; });
  };
  for (auto path : {"Effect/Spark.prefab", "Effect/Spark.prefab", "Effect/Text.txt"}) spawn(path);
  ASSERT_TRUE(StepUntil([&] { return copies.size() == 2 && errors == 1; }));
  // The template is loaded now, so the callback runs inside the call and the third copy is already
  // there on the next line.
  EXPECT_EQ(spawn("Effect/Spark.prefab"), nullptr);
  EXPECT_EQ(std::set(copies.begin(), copies.end()).size(), 3u);

  Ref<SceneObject> first = copies[0];
  for (SceneObject* copy : copies) {
    EXPECT_TRUE(PoolOf("Effect/Spark.prefab", PoolType::Effect));
    pools().DespawnEffect(*copy, true);
  }
  Step();
  EXPECT_FALSE(first || PoolOf("Effect/Spark.prefab", PoolType::Effect));
}

TEST_F(PoolTest, ASceneChangeDropsTheIdlePoolsThatAskForIt) {
  pools().Setup();
  // The configured Spark pool stays although it is idle, while the hero pool, which has no entry,
  // goes once its copy is back.
  pools().poolConfig.config = {{"Effect/Spark.prefab", PrefabPoolOption()}};
  Transform* hero = pools().SpawnModel(kHero);
  pools().DespawnEffect(pools().SpawnEffect("Effect/Spark.prefab")->object(), false);
  pools().OnChangeScene();
  EXPECT_TRUE(PoolOf());
  pools().DespawnModel(*hero);
  pools().OnChangeScene();
  EXPECT_FALSE(PoolOf());
  EXPECT_TRUE(PoolOf("Effect/Spark.prefab", PoolType::Effect));
}

}  // namespace
}  // namespace skiff::AssetPipeline
