// One connection to the gateway, from the first port tried to its close. The socket, the session
// and the time-outs all live on the link's own thread, which ends with the connection; a name
// lookup under way is left to end on its own. The public operations are for the main thread, and
// none of them waits for the network.
#pragma once

#include <deque>
#include <limits>
#include <optional>

#include "engine/web/resolver.h"
#include "net/gateway/gateway_session.h"
#include "net/socket/socket.h"

namespace skiff {

class GatewayLink {
 public:
  // In seconds of the engine's clock.
  static constexpr double TIME_connectWaiting = 5;
  static constexpr double TIME_keepaliveSend = 3;
  static constexpr double TIME_keepaliveCheck = 20;
  static constexpr double kReceiveTimeout = 120;

  struct Target {
    std::string host;
    std::deque<int> ports;  // at least one; each is tried once, in order
    std::string session_key;
    int service_id = 0;
  };

  // `events` must outlive the link.
  GatewayLink(Target target, HaNet::EventQueue& events);
  // Closes without an event.
  ~GatewayLink();

  // Packets go out in the order of these calls. One is dropped when there is no connection.
  void WriteBytes(ProtoByteArray packet);
  // What was written before goes out first, as far as the system takes it without waiting.
  void CloseSocket(uint32_t code);

  int getState() const { return session_.getState(); }

 private:
  class Deadline {
   public:
    void Start(double seconds);
    void Stop() { due_ = kNever; }
    bool running() const { return due_ != kNever; }
    bool PassedAt(double now) const { return now >= due_; }

   private:
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    double due_ = kNever;
  };

  void TryPort();
  void ConnectTo(int port, const std::vector<std::string>& addresses);
  void OnAttemptFailed();
  void OnConnected();
  void OnBytes(BytesView bytes);
  void OnEnd(const std::string& error);
  void Write(ProtoByteArray packet);

  void StartKeepalive();
  void OnTick();

  void Fail(HaNet::CloseCode code, const std::string& message);
  void Hangup();

  Target target_;
  HaNet::EventQueue& events_;
  GatewaySession session_;

  SocketThread thread_;
  // The join's one lookup: the ports share its answer, also one that comes after a port's wait.
  std::optional<HostLookup> lookup_;  // dropped before the thread, to which it posts
  std::vector<std::string> addresses_;
  int port_ = 0;  // the current attempt's
  std::optional<Socket> socket_;
  bool connected_ = false;

  Deadline connect_wait_;
  Deadline receive_wait_;
  Deadline keepalive_send_;
  Deadline keepalive_check_;
  bool wait_for_ack_ = false;  // no packet has come since the last check
};

}  // namespace skiff
