#include "assets/pools/prefab_pool_config.h"

namespace skiff::AssetPipeline {

PrefabPoolOption::PrefabPoolOption(int preloadAmount, bool cullDespawned, int cullAbove,
                                   int cullDelay, int cullMaxPerPass, bool limitInstances,
                                   int limitAmount, bool limitFIFO, bool unloadChangeScene)
    : PoolRules{.preloadAmount = preloadAmount,
                .limitInstances = limitInstances,
                .limitAmount = limitAmount,
                .limitFIFO = limitFIFO,
                .cullDespawned = cullDespawned,
                .cullAbove = cullAbove,
                .cullDelay = cullDelay,
                .cullMaxPerPass = cullMaxPerPass},
      unloadChangeScene(unloadChangeScene) {}

const PrefabPoolOption* PrefabPoolConfig::GetPoolOption(const std::string& name) {
  if (!config) return nullptr;
  auto found = config->find(name);
  return found == config->end() ? &GetDefaultOption() : &found->second;
}

const PrefabPoolOption& PrefabPoolConfig::GetDefaultOption() {
  if (defaultPoolOption) return *defaultPoolOption;
  if (config && config->contains("Default")) {
    return defaultPoolOption.emplace(config->at("Default"));
  }
  PrefabPoolOption& option = defaultPoolOption.emplace();
  option.limitFIFO = true;
  option.cullDespawned = true;
  option.cullAbove = 10;
  option.cullDelay = 30;
  option.unloadChangeScene = true;
  return option;
}

}  // namespace skiff::AssetPipeline
