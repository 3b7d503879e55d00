#include "net/gateway/ha_configuration.h"

#include "engine/base/math.h"

namespace skiff {

std::map<std::string, std::string> HaConfiguration::getClientProperties() {
  return {{"name", getClientName()}};
}

Bytes HaConfiguration::getEncryptKey() {
  Bytes key(16, '\0');
  for (char& digit : key) digit = "0123456789ABCDEF"[RandomIndex(16)];
  return key;
}

void HaConfiguration::SetLocalAddress(std::string ip, int local_port) {
  std::lock_guard lock(local_mutex_);
  local_ip_ = std::move(ip);
  local_port_ = local_port;
}

std::string HaConfiguration::getLocalIp() const {
  std::lock_guard lock(local_mutex_);
  return local_ip_;
}

int HaConfiguration::getLocalPort() const {
  std::lock_guard lock(local_mutex_);
  return local_port_;
}

}  // namespace skiff
