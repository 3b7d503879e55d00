// The version record of the game's code modules.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace skiff::AssetPipeline {

struct DllInfo {
  std::string ToFileName() const { return dllName + "_" + MD5 + ".dll"; }

  std::string dllName;
  std::string MD5;
  int64_t size = 0;
};

struct DllVersion {
  static std::string GetFileName(int64_t version) {
    return "dllVersion_" + std::to_string(version) + ".json";
  }
  std::string ToFileName() const { return GetFileName(Version); }
  std::string ToFileName(int64_t ver) const { return GetFileName(ver); }

  int64_t Version = 0;
  std::map<std::string, DllInfo> Manifest;
};

void from_json(const nlohmann::json& json, DllInfo& record);
void to_json(nlohmann::json& json, const DllInfo& record);
void from_json(const nlohmann::json& json, DllVersion& record);
void to_json(nlohmann::json& json, const DllVersion& record);

}  // namespace skiff::AssetPipeline
