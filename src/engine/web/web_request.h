// One request for an "http://", "https://" or "file://" URL, or for an absolute path. It runs off
// the main thread from the moment it is made, once a provided resolver has named its host, for
// which it waits over the frames; poll `done`:
//
//   auto request = WebRequest::Get(url);
//   while (!request->done()) co_await NextFrame();
//
// Making one never throws: whatever is wrong, such as a URL without a host, becomes its `error`.
// There is no time-out. Dropping the last reference aborts it. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/bytes.h"
#include "engine/reflect/reflected.h"
#include "engine/web/web_form.h"

namespace skiff {

struct Transfer;

using WebHeaders = std::map<std::string, std::string>;

// Takes the body of a successful response piece by piece, in place of the request's own buffer.
// An exception from either call fails the request like a network error.
class WebSink {
 public:
  virtual ~WebSink() = default;

  // On the thread that serves every request, so keep it brief.
  virtual void Append(BytesView bytes) = 0;
  // On a pool thread, when the whole body has arrived and before the request reads as done.
  virtual void Finish() = 0;
};

struct WebOptions {
  static constexpr int64_t kDefaultMaxSize = 256 << 20;

  std::optional<Bytes> body;  // makes it a POST; a form unless the headers give a Content-Type
  WebHeaders headers;
  // Connects here instead of looking the URL's host up. The Host header and the certificate check
  // still go by the URL.
  std::string address;
  std::shared_ptr<WebSink> sink;
  int64_t max_size = kDefaultMaxSize;  // a longer response fails
};

// For all requests, in a slot.
struct WebSettings {
  std::string trusted_certificates;  // a PEM file to use instead of the system's authorities
};

class WebRequest : public Shared {
 public:
  static std::shared_ptr<WebRequest> Get(std::string url);
  static std::shared_ptr<WebRequest> Post(std::string url, Bytes body, WebHeaders headers = {});
  static std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form);
  static std::shared_ptr<WebRequest> Send(std::string url, WebOptions options);

  explicit WebRequest(std::shared_ptr<Transfer> transfer);
  ~WebRequest() override;

  const std::string& url() const;
  bool done() const;
  // 0 to 1. Stays 0 until the end when the server does not tell the length.
  float progress() const;
  // The bytes that have arrived so far, headers included.
  int64_t received() const;

  // These are empty, 0 or false until it is done.

  // A network error, or the status line of an HTTP status of 400 or above.
  std::optional<std::string> error() const;
  // No whole response arrived.
  bool network_error() const;
  int status() const;
  // Names are in lower case.
  const WebHeaders& response_headers() const;
  const Bytes& bytes() const;
  // The body as valid UTF-8, without a byte order mark.
  std::string text() const;
  // Moves the body out.
  Bytes TakeBytes();

  // Ends it now with a network error, unless it is done.
  void Abort(std::string reason = "Request aborted");

 private:
  std::shared_ptr<Transfer> transfer_;
};

}  // namespace skiff
