// What the client knows of the gateway and tells it of itself. It outlives every connection.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/slot.h"

namespace skiff {

class HaConfiguration {
 public:
  static uint32_t getHaVersion() { return 0x10000; }
  static std::string getClientName() { return "aclient"; }
  static std::map<std::string, std::string> getClientProperties();
  static auto getCreateChannelProperties() { return getClientProperties(); }

  void SetEncrypt(bool encrypt) { encrypt_ = encrypt; }
  std::vector<uint32_t> getSupportEncryptMethods() const { return {encrypt_ ? 1u : 0u}; }
  static uint32_t getAllowedEncryptMethod() { return 0; }
  // Sixteen random hexadecimal digits. The cipher's key is not this one but the gateway's.
  static Bytes getEncryptKey();

  // In milliseconds.
  static int getConnectTimeout() { return 5000; }
  static int getIdleInterval() { return 3000; }

  // The client's address as the gateway sees it. Any thread.
  void SetLocalAddress(std::string ip, int port);
  std::string getLocalIp() const;
  int getLocalPort() const;

  // Where the next `HaConnector::Join` goes, and the first part of its key. Main thread only.
  std::string host = "127.0.0.1";
  int port = 443;
  std::string sessionKey;

  // Assigned by the gateway. A reconnect opens with those of the link before.
  std::atomic<uint32_t> gateid = 0;
  std::atomic<uint32_t> clientid = 0;

 private:
  std::atomic<bool> encrypt_ = true;
  mutable std::mutex local_mutex_;
  std::string local_ip_;
  int local_port_ = 0;
};

namespace HaApplicationContext {

inline HaConfiguration& getConfiguration() { return Slot<HaConfiguration>(); }

}  // namespace HaApplicationContext

}  // namespace skiff
