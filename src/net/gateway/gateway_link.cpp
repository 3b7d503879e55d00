#include "net/gateway/gateway_link.h"

#include <utility>

#include "engine/game_time.h"
#include "net/gateway/ha_log.h"
#include "net/gateway/packets/requests.h"

namespace skiff {
namespace {

void LogLookup(const std::vector<std::string>& addresses, const std::string& error) {
  if (!error.empty()) Log::Info(fmt::format("mailbi reason：{0}", error));
  for (const std::string& address : addresses) {
    Log::Info(fmt::format("{0} {1}", address, address.find(':') == address.npos ? "IPv4" : "IPv6"));
  }
}

}  // namespace

void GatewayLink::Deadline::Start(double seconds) { due_ = Time::SinceStartup() + seconds; }

GatewayLink::GatewayLink(Target target, HaNet::EventQueue& events)
    : target_(std::move(target)), events_(events), session_(events, target_.session_key) {
  session_.on_packet = [this] { wait_for_ack_ = false; };
  session_.on_joined = [this] { StartKeepalive(); };
  thread_.SetTick([this] { OnTick(); });
  thread_.Post([this] { TryPort(); });
}

GatewayLink::~GatewayLink() {
  thread_.Stop();
  lookup_.reset();
  session_.Close();
}

void GatewayLink::WriteBytes(ProtoByteArray packet) {
  if (session_.closed()) return HaLog::Log("[ERROR]WriteBytes but Socket has Close");
  thread_.Post([this, packet = std::move(packet)]() mutable { Write(std::move(packet)); });
}

void GatewayLink::CloseSocket(uint32_t code) {
  thread_.Stop();
  lookup_.reset();
  socket_.reset();
  session_.CloseSocket(code);
}

// Each attempt has a socket of its own, so nothing of an abandoned one reaches the next. Its wait
// covers the lookup too, which may be the one that never answers. A lookup that failed is asked
// again by the next port.
void GatewayLink::TryPort() {
  port_ = target_.ports.front();
  target_.ports.pop_front();
  socket_.reset();
  connect_wait_.Start(TIME_connectWaiting);
  if (!addresses_.empty()) {
    LogLookup(addresses_, "");
    return ConnectTo(port_, addresses_);
  }
  if (lookup_) return;  // its answer goes to whichever attempt is under way by then
  lookup_.emplace(target_.host, [this](std::vector<std::string> addresses, std::string error) {
    thread_.Post([this, addresses = std::move(addresses), error = std::move(error)] {
      lookup_.reset();
      if (session_.closed()) return;
      addresses_ = addresses;
      LogLookup(addresses, error);
      ConnectTo(port_, addresses);
    });
  });
}

void GatewayLink::ConnectTo(int port, const std::vector<std::string>& addresses) {
  Log::Info(
      fmt::format("Connect ip={0} port={1} serviceId={2}", target_.host, port, target_.service_id));
  if (!std::in_range<uint16_t>(port)) {
    return HaLog::Log("_socket.BeginConnect\n{} is not a port", port);
  }
  socket_.emplace(thread_).Connect(addresses, uint16_t(port), [this](const std::string& error) {
    if (error.empty()) return OnConnected();
    HaLog::LogWarning("connect fail");
    OnAttemptFailed();
  });
}

void GatewayLink::OnAttemptFailed() {
  HaLog::Log("connect Time Out");
  if (target_.ports.empty()) {
    return Fail(HaNet::Close_status_ConnectOutTime, "Close_status_ConnectOutTime");
  }
  HaLog::Log("try next ports");
  TryPort();
}

void GatewayLink::OnConnected() {
  HaLog::LogWarning("connect success");
  connected_ = true;
  connect_wait_.Stop();
  HaLog::LogWarning("ReceiveSorket");
  receive_wait_.Start(kReceiveTimeout);
  socket_->Start({
      .on_bytes = [this](BytesView bytes) { OnBytes(bytes); },
      .on_end = [this](const std::string& error) { OnEnd(error); },
      .on_send_failed =
          [this](const std::string& error) {
            HaLog::Log("sendCallback Exception={}", error);
            Fail(HaNet::Close_status_GameConnectClose, "Close_status_GameConnectClose");
          },
      .has_room = [this] { return events_.has_room(); },
  });
  Write(SSLOpenRequestInstruction().toBytes());
}

void GatewayLink::OnBytes(BytesView bytes) {
  HaLog::LogWarning("_socket.Receive len = {}", bytes.size());
  receive_wait_.Start(kReceiveTimeout);
  session_.Receive(bytes);
  if (session_.closed()) Hangup();
}

void GatewayLink::OnEnd(const std::string& error) {
  if (error.empty()) return Fail(HaNet::Close_status_ReceiveNull, "Close_status_ReceiveNull");
  Fail(HaNet::Close_status_SocketException, "Close_status_SocketException\n" + error);
}

// A packet is dropped before it is enciphered or not at all, so the keystream stays in step.
void GatewayLink::Write(ProtoByteArray packet) {
  if (!connected_) return HaLog::Log("[ERROR]WriteBytes but Socket has Close");
  if (socket_->congested()) {
    return HaLog::LogError("send message Exception\nthe gateway is not reading");
  }
  HaLog::LogWarning("socket.BeginSend bufferLen={}", packet.Length());
  socket_->Send(session_.Seal(std::move(packet)));
}

void GatewayLink::StartKeepalive() {
  HaLog::Log("startKeepalive()");
  if (!keepalive_send_.running()) keepalive_send_.Start(TIME_keepaliveSend);
  HaLog::Log("StartKeepaliveChecker()");
  wait_for_ack_ = true;
  if (!keepalive_check_.running()) keepalive_check_.Start(TIME_keepaliveCheck);
}

void GatewayLink::OnTick() {
  if (session_.closed()) return;
  const double now = Time::SinceStartup();
  if (connect_wait_.PassedAt(now)) return OnAttemptFailed();
  // Reading rests while the scripts are far behind, and what the gateway sends meanwhile waits
  // unread, its answers to the keep-alives too: that silence is ours, not the gateway's.
  if (connected_ && !events_.has_room()) {
    wait_for_ack_ = false;
    receive_wait_.Start(kReceiveTimeout);
  }
  if (keepalive_check_.PassedAt(now)) {
    if (std::exchange(wait_for_ack_, true)) {
      return Fail(HaNet::Close_status_KeepaliveOutTime, "Close_status_KeepaliveOutTime");
    }
    keepalive_check_.Start(TIME_keepaliveCheck);
  }
  if (receive_wait_.PassedAt(now)) return OnEnd("the read timed out");
  if (keepalive_send_.PassedAt(now)) {
    if (getState() < HaStage::JOINED) return keepalive_send_.Stop();
    keepalive_send_.Start(TIME_keepaliveSend);
    Write(KeepaliveInstruction().toBytes());
  }
}

void GatewayLink::Fail(HaNet::CloseCode code, const std::string& message) {
  HaLog::LogError("{}", message);
  session_.CloseSocket(code);
  Hangup();
}

void GatewayLink::Hangup() {
  connected_ = false;
  lookup_.reset();
  socket_.reset();
  thread_.Finish();
}

}  // namespace skiff
