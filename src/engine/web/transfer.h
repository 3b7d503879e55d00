// What a `WebRequest` shares with the thread that carries it out.
#pragma once

#include <atomic>

#include "engine/web/web_request.h"

namespace skiff {

struct WebResponse {
  bool failed() const { return network_error || status >= 400; }

  std::optional<std::string> network_error;
  int status = 0;
  std::string status_line;
  WebHeaders headers;
  Bytes body;
};

struct Transfer {
  // Runs `action`; an exception becomes the network error. False when there was one.
  template <class Action>
  bool Attempt(Action&& action) {
    try {
      action();
      return true;
    } catch (const std::exception& failure) {
      response.network_error = failure.what();
      return false;
    }
  }

  // Notes the announced length of the body. Throws when that is too long.
  void Expect(int64_t size);
  // Hands a piece of the body to the sink or the buffer. Throws when it cannot be taken.
  void Take(BytesView bytes);
  // Lets the sink finish, on the pool, and then publishes the response.
  static void Complete(std::shared_ptr<Transfer> transfer);

  std::string url;
  WebOptions options;
  bool allow_proxy = true;
  std::string route;  // "host::address:" when the address is given
  std::string trusted_certificates;

  std::atomic<int64_t> received = 0;
  std::atomic<int64_t> body_size = 0;
  std::atomic<int64_t> expected_size = 0;
  std::atomic<bool> aborted = false;

  // The worker's until `done`, the main thread's from then on.
  WebResponse response;
  std::atomic<bool> done = false;
};

}  // namespace skiff
