#include "serve/loopback_listener.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace skiff {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
// A kept-alive connection holds a thread.
constexpr int kThreads = 32;
constexpr int kLongestIdleSeconds = 60;

// The library says only that it failed; a bind of our own says why.
std::string WhyNotBound(int port) {
  int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (probe < 0) return std::strerror(errno);
  int yes = 1;
  setsockopt(probe, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(uint16_t(port))};
  inet_pton(AF_INET, kLoopback, &address.sin_addr);
  bool bound = bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  int error = errno;
  close(probe);
  if (bound) return "it is free now; try again";
  if (error == EADDRINUSE) return "another program is listening on it";
  return std::strerror(error);
}

}  // namespace

LoopbackListener::LoopbackListener(httplib::Server& server, int port)
    : server_(server), port_(port) {
  server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  server.set_tcp_nodelay(true);
  server.set_keep_alive_max_count(SIZE_MAX).set_keep_alive_timeout(kLongestIdleSeconds);
  server.set_read_timeout(kLongestIdleSeconds).set_write_timeout(kLongestIdleSeconds);

  // The library's own options would let two servers share a port, and its backlog is 5.
  auto listening = std::make_shared<int>();
  server.set_socket_options([listening](int socket) {
    int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    *listening = socket;
  });
  if (!server.bind_to_port(kLoopback, port)) {
    throw std::runtime_error("Cannot listen on port " + std::to_string(port) + ": " +
                             WhyNotBound(port));
  }
  listen(*listening, SOMAXCONN);
  port_ = LocalPortOf(*listening);
}

void LoopbackListener::Start() {
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  while (!server_.is_running()) std::this_thread::yield();
}

LoopbackListener::~LoopbackListener() {
  server_.stop();
  // The library has no way to end idle connections, and would wait for their clients.
  for (int descriptor = 0; descriptor < FD_SETSIZE; ++descriptor) {
    if (LocalPortOf(descriptor) == port_) shutdown(descriptor, SHUT_RDWR);
  }
  if (thread_.joinable()) thread_.join();
}

int LocalPortOf(int descriptor) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  bool known = getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size) == 0;
  return known && address.sin_family == AF_INET ? ntohs(address.sin_port) : 0;
}

}  // namespace skiff
