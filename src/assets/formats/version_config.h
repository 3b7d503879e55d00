// The version record on the CDN: which content and framework versions are current.
#pragma once

#include <string>

#include "core/json/json_record.h"

namespace skiff::AssetPipeline {

struct VersionConfig {
  void MapJson(JsonFields& fields) {
    fields("frameworkVer", frameworkVer)("dllVersion", dllVersion)("resVersion", resVersion);
    fields("forceUpdate", forceUpdate)("helpUrl", helpUrl);
  }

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

}  // namespace skiff::AssetPipeline
