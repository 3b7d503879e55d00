// The request engine behind `HttpController`: three attempts, a time-out for attempts that make no
// progress, and a check for error pages. Each request ends in exactly one callback.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "net/http/request.h"

namespace skiff {

class SimpleWWW : public Component {
 public:
  // The server decides how long a connection lasts; both kinds go out alike.
  enum class ConnectionType { Continued_Connect = 0, Short_Connect = 1 };

  using OnBytes = std::function<void(Bytes body)>;
  using OnProgress = std::function<void(float progress)>;
  using OnError = std::function<void(const std::string& message)>;

  static constexpr int MAXIMUMREDIRECTS = 3;  // attempts, despite the name

  // Any callback may be null.
  void Receive(Request request, OnBytes on_bytes, OnProgress on_progress, OnError on_error,
               bool inflate = false, ConnectionType type = ConnectionType::Short_Connect);
  // Posts raw bytes to the whole URL, once.
  void Send(Request request, Bytes bytes, std::function<void()> on_finish, OnError on_error);

  // Gives the slot's index, or -1 when all are taken; the request runs either way.
  int AddRequstList(const Request& request);
  void ClearRequstList(int index);

  static void AddRequestTimeout(Request& request);
  static bool CheckRequestTimeout(Request& request, float progress, int64_t received);
  static void RemoveRequestTimeout(Request& request);

 private:
  Routine RunReceive(Request request, OnBytes on_bytes, OnProgress on_progress, OnError on_error,
                     bool inflate);
  Routine RunSend(Request request, Bytes bytes, std::function<void()> on_finish, OnError on_error);

  std::array<const Request*, 20> requestList{};
};

}  // namespace skiff
