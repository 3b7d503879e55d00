// Server addresses and server lists as JSON records. The framework itself reads none of them.
#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace skiff::AssetPipeline {

struct ServerUrlConfig {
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
  std::string name;
  std::string ver;
  std::string serverIds;
};

struct ServerInfo {
  std::string name;
  std::vector<ServerData> datalist;
};

void from_json(const nlohmann::json& json, ServerUrlConfig& record);
void to_json(nlohmann::json& json, const ServerUrlConfig& record);
void from_json(const nlohmann::json& json, ServerData& record);
void to_json(nlohmann::json& json, const ServerData& record);
void from_json(const nlohmann::json& json, ServerInfo& record);
void to_json(nlohmann::json& json, const ServerInfo& record);

}  // namespace skiff::AssetPipeline
