// The bundles that a mini package has yet to fetch.
#pragma once

#include <map>
#include <string>

#include "core/json/json_record.h"

namespace skiff::AssetPipeline {

struct MiniResConfig {
  void MapJson(JsonFields& fields) { fields("replaceResConfig", replaceResConfig); }

  // From bundle name to replacement key, which is the game's to interpret.
  std::map<std::string, std::string> replaceResConfig;
};

}  // namespace skiff::AssetPipeline
