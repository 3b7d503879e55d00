#include "assets/pools/resource_pool_manager.h"
#include "engine/reflect/describe.h"

namespace skiff::AssetPipeline {

namespace {

using Brindle::SpawnPool;

const auto kResourcePoolManager = Describe<ResourcePoolManager, Component>(
    "ResourcePoolManager", "The framework's pools of copies of templates.");

const auto kSpawnPool =
    Describe<SpawnPool, Component>("SpawnPool", "Keeps copies of templates for reuse.")
        .Stored("poolName", &SpawnPool::poolName)
        .Stored("prefabs", &SpawnPool::prefabs, &SpawnPool::SetPrefabs)
        .Doc("The templates, by name.");

}  // namespace

}  // namespace skiff::AssetPipeline
