// The scripts' plain TCP link: byte strings go out as frames, and each frame that arrives goes to
// a Lua callback. Socket failures are events too, never exceptions. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/signal.h"
#include "engine/reflect/callback.h"
#include "net/tcp/tcp_event.h"

namespace skiff {

class TcpConnection;

class TcpClient : public Shared {
 public:
  // A client that the `NetworkManager` pumps until its `Release`. Throws when there is no manager.
  static std::shared_ptr<TcpClient> New();
  ~TcpClient() override;

  // Gives the reason when it could not even start. An earlier connection ends without an event.
  std::optional<std::string> Connect(std::string ip, int port);
  bool IsConnected() const;
  void Send(BytesView payload);

  // Events wait until there is a callback.
  void SetCallback(Callback callback) { callback_ = std::move(callback); }
  void Update();

  // Ends the connection and its thread, and lets go of the callback.
  void Close();
  // Stops all delivery now; the manager closes the client at its next pump.
  void Release();

  static void PrintByteData(BytesView bytes);

  std::string serverIp;
  int serverPort = 0;
  int frameProcessCount = 20;  // limits nothing

 private:
  TcpClient();

  TcpSafeQueue events_;
  std::unique_ptr<TcpConnection> connection_;
  Callback callback_;
  bool released_ = false;
  Subscription stopping_;
};

}  // namespace skiff
