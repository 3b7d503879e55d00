#include "net/tcp/tcp_client.h"

#include <fmt/core.h>

#include <utility>

#include "core/log/game_debug.h"
#include "engine/engine.h"
#include "engine/web/resolver.h"
#include "net/tcp/network_manager.h"
#include "net/tcp/tcp_cache_buffer.h"
#include "net/tcp/tcp_connection.h"

namespace skiff {

std::shared_ptr<TcpClient> TcpClient::New() {
  NetworkManager* manager = NetworkManager::Instance();
  if (!manager) throw std::runtime_error("there is no NetworkManager");
  std::shared_ptr<TcpClient> client(new TcpClient);
  manager->AddTcpClient(client);
  return client;
}

// A script may hold a client, and connect it again, after the manager has let go of it.
TcpClient::TcpClient() : stopping_(Events().stopping.Subscribe([this] { connection_.reset(); })) {}

TcpClient::~TcpClient() = default;

std::optional<std::string> TcpClient::Connect(std::string ip, int port) {
  connection_.reset();
  serverIp = std::move(ip);
  serverPort = port;
  try {
    if (!std::in_range<uint16_t>(port)) {
      throw std::out_of_range(fmt::format("{} is not a port", port));
    }
    std::vector<std::string> addresses = ResolveHost(serverIp);
    if (addresses.empty()) throw std::runtime_error("GetHostAddresses error");
    connection_ = std::make_unique<TcpConnection>(std::move(addresses), uint16_t(port), events_);
    return std::nullopt;
  } catch (const std::exception& failure) {
    events_.PrintException(TcpEvent::ConnnectFail, failure.what());
    return failure.what();
  }
}

bool TcpClient::IsConnected() const { return connection_ && connection_->connected(); }

void TcpClient::Send(BytesView payload) {
  if (payload.empty()) return GameDebug::LogError("TCP Send Error ! data = null");
  if (!IsConnected()) {
    return events_.PrintException(TcpEvent::SendFail, "TCP Send Error! UnConnected");
  }
  if (std::optional<TcpBlock> frame = TcpParser::Pack(payload)) {
    return connection_->Send(std::move(*frame));
  }
  events_.PrintException(
      TcpEvent::SendFail,
      fmt::format("parameter error，unable to generate data: data {0} length {1}", -1,
                  payload.size() + 2));
}

void TcpClient::Update() {
  auto keep_alive = shared_from_this();
  // Only what waits now: a callback that answers a failure by trying again would never let go.
  for (size_t left = events_.Count(); left > 0 && callback_ && !released_; --left) {
    std::optional<TcpReceiveMsg> message = events_.Dequeue();
    if (!message) return;
    try {
      if (message->block.length > 0) {
        callback_.CallOrThrow(message->tcpEvent, message->block.view());
      } else {
        callback_.CallOrThrow(message->tcpEvent);
      }
    } catch (const std::exception& failure) {
      GameDebug::LogError(failure.what());
    }
    TcpCacheBuffer::Recycle(std::move(message->block.data));
  }
}

void TcpClient::Close() {
  connection_.reset();
  callback_ = nullptr;
}

void TcpClient::Release() {
  released_ = true;
  NetworkManager* manager = NetworkManager::Instance();
  if (!manager) return Close();
  manager->RemoveTcpClient(std::static_pointer_cast<TcpClient>(shared_from_this()));
}

void TcpClient::PrintByteData(BytesView bytes) {
  std::string text;
  for (char byte : bytes) text += fmt::format("{:02X}", uint8_t(byte));
  GameDebug::Log(text);
}

}  // namespace skiff
