// Server addresses and server lists as JSON records. The framework itself reads none of them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/json/json_record.h"

namespace skiff::AssetPipeline {

struct ServerUrlConfig {
  void MapJson(JsonFields& fields) {
    fields("battleUrl", battleUrl)("cdnUrl", cdnUrl)("dataUrl", dataUrl);
    fields("payUrl", payUrl)("ports", ports)("sdkUrl", sdkUrl);
    fields("peloSdkUrl", peloSdkUrl)("ssoUrl", ssoUrl)("spaceUrl", spaceUrl);
    fields("version", version)("urlMaps", urlMaps);
  }

  std::string battleUrl;
  std::string cdnUrl;
  std::string dataUrl;
  std::string payUrl;
  std::string ports;
  std::string sdkUrl;
  std::string peloSdkUrl;
  std::string ssoUrl;
  std::string spaceUrl;
  std::string version;
  std::map<std::string, std::string> urlMaps;
};

struct ServerData {
  void MapJson(JsonFields& fields) { fields("name", name)("ver", ver)("serverIds", serverIds); }

  std::string name;
  std::string ver;
  std::string serverIds;
};

struct ServerInfo {
  void MapJson(JsonFields& fields) { fields("name", name)("datalist", datalist); }

  std::string name;
  std::vector<ServerData> datalist;
};

}  // namespace skiff::AssetPipeline
