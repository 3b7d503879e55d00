// Runs an HTTP server on 127.0.0.1, on threads of its own, for as long as this lives.
#pragma once

#include <thread>

namespace httplib {
class Server;
}

namespace skiff {

class LoopbackListener {
 public:
  // Takes the port; 0 picks a free one. Throws when it cannot be had.
  LoopbackListener(httplib::Server& server, int port);
  ~LoopbackListener();

  // Call it once the server has its handlers.
  void Start();

  int port() const { return port_; }

 private:
  httplib::Server& server_;
  int port_;
  std::thread thread_;
};

// The port that an IPv4 socket is bound to; 0 for any other descriptor.
int LocalPortOf(int descriptor);

}  // namespace skiff
