// The package's internal record: the names that its bundles and files go by inside the package, and
// how its bundles are scrambled.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/json/json_record.h"
#include "engine/base/bytes.h"

namespace skiff::AssetPipeline {

struct internalResConfig {
  // From a zlib stream, and from a plain file. A failure is logged and gives none.
  static std::optional<internalResConfig> ReadFile(BytesView bytes, bool isCompress);
  static std::optional<internalResConfig> ReadFile(const std::string& path);

  void SaveFile(const std::string& path, bool compress) const;
  void SaveJson(const std::string& path, bool prettyPrint) const;

  void MapJson(JsonFields& fields);

  int ResConfusionKey = 0;
  int ResConfusionOffset = 0;
  std::map<std::string, std::string> Manifest;         // bundle name to file name
  std::map<std::string, std::string> TexturesPathDic;  // path to path
  std::map<std::string, std::string> BuiltInDic;
};

}  // namespace skiff::AssetPipeline
