// The static configuration, "staticVersion.txt" under the HTTP root: where the servers are.
#pragma once

#include <map>
#include <string>

#include "core/json/json_record.h"

namespace skiff::AssetPipeline {

struct StaticConfig {
  void MapJson(JsonFields& fields) {
    fields("ports", ports)("urlMaps", urlMaps)("versionMaps", versionMaps)("encrypt", encrypt);
  }

  std::string ports;  // of the gateway, joined by commas
  std::map<std::string, std::string> urlMaps;
  std::map<std::string, std::string> versionMaps;
  bool encrypt = true;
};

}  // namespace skiff::AssetPipeline
