// How each template is to be pooled.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "assets/pools/prefab_pool.h"

namespace skiff::AssetPipeline {

struct PrefabPoolOption : Brindle::PoolRules {
  PrefabPoolOption() = default;
  PrefabPoolOption(int preloadAmount, bool cullDespawned, int cullAbove, int cullDelay,
                   int cullMaxPerPass, bool limitInstances, int limitAmount, bool limitFIFO,
                   bool unloadChangeScene);

  void CopyTo(Brindle::PoolRules& prefabPool) const { prefabPool = *this; }

  // A scene change destroys the template's pool, unless a copy is in use.
  bool unloadChangeScene = false;
};

struct PrefabPoolConfig {
  // The template's own option, or else the default one; null while there is no table.
  const PrefabPoolOption* GetPoolOption(const std::string& name);
  // The table's "Default", or else a built-in one, as it was when first asked for.
  const PrefabPoolOption& GetDefaultOption();

  std::optional<std::map<std::string, PrefabPoolOption>> config;
  std::optional<PrefabPoolOption> defaultPoolOption;
};

}  // namespace skiff::AssetPipeline
