// The far end of a loopback connection, worked byte by byte from the test's own thread. It shares
// no code with the client.
#pragma once

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <string>
#include <system_error>
#include <utility>

#include "engine/base/bytes.h"

namespace skiff {

// Bytes from hexadecimal digits, with any blanks between them. What stands in quotes is text.
inline Bytes Hex(std::string_view text) {
  Bytes bytes;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\'') {
      while (text[++at] != '\'') bytes += text[at];
    } else if (text[at] != ' ') {
      bytes += char(std::stoi(std::string(text.substr(at++, 2)), nullptr, 16));
    }
  }
  return bytes;
}

// The process's threads and open descriptors.
inline std::pair<int, int> ResourcesInUse() {
  auto count = [](const char* path) {
    DIR* folder = opendir(path);
    int entries = 0;
    while (readdir(folder)) ++entries;
    closedir(folder);
    return entries;
  };
  return {count("/proc/self/task"), count("/proc/self/fd")};
}

class RawPeer {
 public:
  enum class Port { Listening, Refusing, Silent };

  explicit RawPeer(Port kind = Port::Listening) {
    address_.sin_family = AF_INET;
    address_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address_;
    Check(bind(listener_, address(), size));
    Check(getsockname(listener_, address(), &size));
    if (kind != Port::Refusing) Check(listen(listener_, kind == Port::Silent ? 0 : 16));
    if (kind == Port::Silent) {  // the system ignores whoever finds the backlog full
      client_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
      Check(connect(client_, address(), size));
    }
  }
  RawPeer(const RawPeer&) = delete;
  ~RawPeer() {
    Close();
    close(listener_);
  }

  int port() const { return ntohs(address_.sin_port); }

  // Waits for the next connection, which takes the place of the one before.
  void Accept() {
    Close();
    pollfd waiting{listener_, POLLIN};
    if (poll(&waiting, 1, 30'000) != 1) throw std::runtime_error("nobody connected");
    client_ = Check(accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC));
    int on = 1;
    setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    received_.clear();
    ended_ = false;
  }

  void Write(BytesView bytes) {
    while (!bytes.empty()) {
      bytes.remove_prefix(Check(int(send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL))));
    }
  }

  // These look at what has arrived, without waiting.
  size_t available() { return Poll(), received_.size(); }
  bool ended() { return Poll(), ended_; }
  Bytes Take(size_t count) {
    Bytes taken = received_.substr(0, count);
    received_.erase(0, count);
    return taken;
  }

  // An orderly close of the sending side, and an abrupt one of everything.
  void Shutdown() { shutdown(client_, SHUT_WR); }
  void Reset() {
    linger at_once{1, 0};
    setsockopt(client_, SOL_SOCKET, SO_LINGER, &at_once, sizeof at_once);
    Close();
  }
  void Close() {
    if (client_ >= 0) close(std::exchange(client_, -1));
  }

 private:
  static int Check(int result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
  }

  sockaddr* address() { return reinterpret_cast<sockaddr*>(&address_); }

  void Poll() {
    char piece[65536];
    ssize_t count;
    while ((count = recv(client_, piece, sizeof piece, MSG_DONTWAIT)) > 0) {
      received_.append(piece, count);
    }
    if (count == 0 || errno != EAGAIN) ended_ = true;
  }

  int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int client_ = -1;
  sockaddr_in address_{};
  Bytes received_;
  bool ended_ = false;
};

}  // namespace skiff
