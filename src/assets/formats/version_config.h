// The version record on the CDN: which content and framework versions are current.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace skiff::AssetPipeline {

struct VersionConfig {
  static std::string GetFileName() { return "versionConfig.json"; }
  static std::string GetTestFileName() { return "versionConfigTest.json"; }

  int scriptVersion() const { return resVersion; }
  // The three versions, joined by dots.
  std::string ResVersion() const;
  // For the log.
  std::string ToString() const;

  int frameworkVer = 0;
  int dllVersion = 0;
  int resVersion = 0;
  bool forceUpdate = true;
  std::string helpUrl;
};

void from_json(const nlohmann::json& json, VersionConfig& record);
void to_json(nlohmann::json& json, const VersionConfig& record);

}  // namespace skiff::AssetPipeline
