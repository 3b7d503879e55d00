// One connection of a `TcpClient`, on a thread of its own that ends with it. The public operations
// are for the main thread.
#pragma once

#include <atomic>
#include <optional>

#include "net/socket/socket.h"
#include "net/tcp/tcp_event.h"

namespace skiff {

class TcpConnection {
 public:
  // `events` must outlive the connection.
  TcpConnection(std::vector<std::string> addresses, uint16_t port, TcpSafeQueue& events);
  // What was sent before goes out first, as far as the system takes it without waiting.
  ~TcpConnection() { thread_.Stop(); }

  bool connected() const { return connected_; }
  // Frames go out in the order of these calls.
  void Send(TcpBlock frame);

 private:
  void OnConnect(const std::string& error);
  void OnReceive(BytesView bytes);
  void OnEnd(const std::string& error);
  void Write(BytesView frame);
  void Hangup();

  TcpSafeQueue& events_;
  TcpParser parser_;
  std::atomic<bool> connected_ = false;
  SocketThread thread_;
  std::optional<Socket> socket_;
};

}  // namespace skiff
