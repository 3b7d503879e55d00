// A small gateway for development and tests. It shakes hands, answers keep-alives, and offers one
// service, which relays each message to every joined client, the sender included. It runs on a
// thread of its own and needs no engine.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "net/socket/socket.h"

namespace skiff {

class GatewayServer {
 public:
  // It is listed under whatever service type a client asks for.
  static constexpr uint32_t kChatServiceId = 1;

  struct Options {
    std::string address = "127.0.0.1";
    uint16_t port = 0;        // 0 lets the system pick one
    std::string session_key;  // HA_SESSION_KEY; clients on a LAN domain get in without
  };

  // Throws when the port cannot be had.
  explicit GatewayServer(Options options);
  ~GatewayServer();

  uint16_t port() const { return listener_.port(); }

 private:
  class Client;

  void Accept(Socket socket);
  void Relay(BytesView message);

  const std::string session_key_;
  SocketThread thread_;
  std::map<uint32_t, std::unique_ptr<Client>> clients_;
  uint32_t last_client_id_ = 0;
  SocketListener listener_;
};

}  // namespace skiff
