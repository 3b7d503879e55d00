// The CDN's list of full script archives and of the patches between them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/json/json_record.h"

namespace skiff::AssetPipeline {

struct ScriptInfo {
  void MapJson(JsonFields& fields) { fields("name", name)("size", size)("md5", md5); }

  std::string name;  // of the file in the CDN's "script" folder
  int64_t size = 0;
  std::string md5;
};

struct ScriptVersion {
  void MapJson(JsonFields& fields) { fields("Patchs", Patchs)("Scripts", Scripts); }

  static std::string GetFileName() { return "scriptVersion.json"; }

  // The keys of `Scripts` and of `Patchs`.
  static std::string ScriptKey(int version);
  static std::string PatchKey(int from, int to);

  // Of the full archives, ascending.
  std::vector<int> Versions() const;
  // The versions from `curVer` to `newVer`, ascending; none unless both are listed and differ.
  std::optional<std::vector<int>> GetPatchList(int curVer, int newVer) const;

  std::map<std::string, ScriptInfo> Patchs;
  std::map<std::string, ScriptInfo> Scripts;
};

}  // namespace skiff::AssetPipeline
