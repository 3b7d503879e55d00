#include "net/tcp/tcp_connection.h"

#include "core/log/game_debug.h"
#include "net/tcp/tcp_cache_buffer.h"

namespace skiff {
namespace {

constexpr char kSendFailed[] = "TCP OnSend Error! UnConnected";

}  // namespace

void TcpSafeQueue::PrintException(TcpEvent event, const std::string& text) {
  GameDebug::LogErrorInMainThread(text);
  Enqueue({event, {text, text.size()}});
}

TcpConnection::TcpConnection(std::vector<std::string> addresses, uint16_t port,
                             TcpSafeQueue& events)
    : events_(events) {
  thread_.Post([this, addresses = std::move(addresses), port] {
    socket_.emplace(thread_).Connect(addresses, port,
                                     [this](const std::string& error) { OnConnect(error); });
  });
}

void TcpConnection::Send(TcpBlock frame) {
  thread_.Post([this, frame = std::move(frame)]() mutable {
    Write(frame.view());
    TcpCacheBuffer::Recycle(std::move(frame.data));
  });
}

void TcpConnection::OnConnect(const std::string& error) {
  if (!error.empty()) {
    events_.PrintException(TcpEvent::ConnnectFail, error);
    events_.PrintException(TcpEvent::Exception, "TCP Receive Error! UnConnected");
    return Hangup();
  }
  socket_->Start({
      .on_bytes = [this](BytesView bytes) { OnReceive(bytes); },
      .on_end = [this](const std::string& reason) { OnEnd(reason); },
      .on_send_failed =
          [this](const std::string&) { events_.PrintException(TcpEvent::SendFail, kSendFailed); },
      .has_room = [this] { return events_.has_room(); },
  });
  connected_ = true;
  events_.Enqueue({TcpEvent::ConnnectSuccess});
}

void TcpConnection::OnReceive(BytesView bytes) {
  parser_.Receive(bytes);
  while (std::optional<TcpBlock> payload = parser_.Unpack()) {
    events_.Enqueue({TcpEvent::ReceiveMessage, std::move(*payload)});
  }
}

void TcpConnection::OnEnd(const std::string& error) {
  Hangup();
  if (error.empty()) return events_.Enqueue({TcpEvent::Disconnect});
  events_.PrintException(TcpEvent::Exception, "TCP OnReceive Error! UnConnected");
}

void TcpConnection::Write(BytesView frame) {
  if (!socket_) return events_.PrintException(TcpEvent::SendFail, kSendFailed);
  if (socket_->congested()) {
    return events_.PrintException(TcpEvent::SendFail, "TCP Send Error! The peer is not reading");
  }
  socket_->Send(frame);
}

void TcpConnection::Hangup() {
  connected_ = false;
  socket_.reset();
  thread_.Finish();
}

}  // namespace skiff
