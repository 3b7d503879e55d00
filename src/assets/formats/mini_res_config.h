// The bundles that a mini package has yet to fetch.
#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace skiff::AssetPipeline {

struct MiniResConfig {
  // From bundle name to replacement key, which is the game's to interpret.
  std::map<std::string, std::string> replaceResConfig;
};

void from_json(const nlohmann::json& json, MiniResConfig& record);
void to_json(nlohmann::json& json, const MiniResConfig& record);

}  // namespace skiff::AssetPipeline
