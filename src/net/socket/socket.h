// Non-blocking TCP sockets and the thread that drives them. Sockets and listeners are used and
// destroyed on their thread, or after it has been stopped, so their owners need no locks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/bytes.h"

namespace skiff {

class SocketThread {
 public:
  SocketThread();
  ~SocketThread();

  // Actions run in the order in which they were posted; an exception is logged. Any thread.
  void Post(std::function<void()> action);
  // Runs `tick` some fifty times a second of real time, for whoever watches a clock.
  void SetTick(std::function<void()> tick);

  // Lets the thread end once the actions posted so far have run. Any thread.
  void Finish();
  // The same, and waits for it. Not from the thread itself.
  void Stop();

 private:
  friend class Socket;
  friend class SocketListener;
  struct State;

  std::unique_ptr<State> state_;
};

// No handler is called once the socket is destroyed, and any handler may destroy it.
class Socket {
 public:
  static constexpr size_t RECEIVE_BUFFER_SIZE = 8192;
  // What may wait for a peer that does not read.
  static constexpr size_t kMostUnsent = 32 << 20;

  // An empty `error` stands for success, and in `on_end` for the peer's orderly close.
  using Outcome = std::function<void(const std::string& error)>;

  struct Handlers {
    std::function<void(BytesView)> on_bytes;
    Outcome on_end;
    Outcome on_send_failed;  // what was waiting to be sent has been dropped
    // Reading rests while this says no, which holds the peer back.
    std::function<bool()> has_room = [] { return true; };
  };

  explicit Socket(SocketThread& thread);
  Socket(Socket&&) = default;
  ~Socket();

  // Tries the numeric addresses in turn.
  void Connect(const std::vector<std::string>& addresses, uint16_t port, Outcome on_done);
  // Begins reading from a connected socket, and allows sending.
  void Start(Handlers handlers);

  // Bytes go out whole and in order; what the system takes at once has gone when this returns.
  void Send(BytesView bytes);
  bool congested() const;

  // As "address:port".
  std::string peer() const;

 private:
  friend class SocketListener;
  struct State;

  std::shared_ptr<State> state_;
};

class SocketListener {
 public:
  // With port 0 the system picks one. Throws when the port cannot be had. Any thread.
  SocketListener(SocketThread& thread, const std::string& address, uint16_t port,
                 std::function<void(Socket)> on_accepted);
  ~SocketListener();

  uint16_t port() const { return port_; }

 private:
  struct State;

  std::shared_ptr<State> state_;
  uint16_t port_;
};

}  // namespace skiff
