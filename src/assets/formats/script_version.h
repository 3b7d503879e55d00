// The CDN's list of full script archives and of the patches between them.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace skiff::AssetPipeline {

struct ScriptInfo {
  std::string name;  // of the file in the CDN's "script" folder
  int64_t size = 0;
  std::string md5;
};

struct ScriptVersion {
  static std::string GetFileName() { return "scriptVersion.json"; }

  // The keys of `Scripts` and of `Patchs`.
  static std::string ScriptKey(int version);
  static std::string PatchKey(int from, int to);

  // The versions from `curVer` to `newVer`, ascending; none unless both are listed and differ.
  std::optional<std::vector<int>> GetPatchList(int curVer, int newVer) const;

  std::map<std::string, ScriptInfo> Patchs;
  std::map<std::string, ScriptInfo> Scripts;
};

void from_json(const nlohmann::json& json, ScriptInfo& record);
void to_json(nlohmann::json& json, const ScriptInfo& record);
void from_json(const nlohmann::json& json, ScriptVersion& record);
void to_json(nlohmann::json& json, const ScriptVersion& record);

}  // namespace skiff::AssetPipeline
