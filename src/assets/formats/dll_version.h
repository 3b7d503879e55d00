// The version record of the game's code modules.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/json/json_record.h"

namespace skiff::AssetPipeline {

struct DllInfo {
  void MapJson(JsonFields& fields) { fields("dllName", dllName)("MD5", MD5)("size", size); }

  // With the checksum in the name, two builds of a module get different files: "Battle" with "AB"
  // gives "Battle_AB.dll".
  std::string ToFileName() const { return dllName + "_" + MD5 + ".dll"; }

  std::string dllName;
  std::string MD5;
  int64_t size = 0;
};

struct DllVersion {
  void MapJson(JsonFields& fields) { fields("Version", Version)("Manifest", Manifest); }

  // Version 12 gives "dllVersion_12.json".
  static std::string GetFileName(int64_t version) {
    return "dllVersion_" + std::to_string(version) + ".json";
  }
  std::string ToFileName() const { return GetFileName(Version); }
  // Names the file of the version passed in, whatever `Version` holds.
  std::string ToFileName(int64_t ver) const { return GetFileName(ver); }

  int64_t Version = 0;
  std::map<std::string, DllInfo> Manifest;
};

}  // namespace skiff::AssetPipeline
