// A real HTTP or HTTPS server on loopback that records what it is asked and misbehaves on request.
// It runs on its own threads and needs no engine.
//
//   HttpServer server;
//   server.On("/news", {.body = "hello"});
//   auto request = WebRequest::Get(server.Url("/news"));
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/bytes.h"
#include "support/temp_folder.h"

namespace skiff {

struct ServedRequest {
  std::string method;
  std::string path;
  std::string target;                          // the path with its query, as it was sent
  std::map<std::string, std::string> headers;  // by lower-case name
  std::map<std::string, std::string> fields;   // of the query and of a form, unescaped
  Bytes body;
  int client_port = 0;  // the same for requests that shared a connection
};

struct Reply {
  // Each strikes after the headers and half of the body. A stall lasts until `EndStalls`. A close
  // ends the connection cleanly, with a body that has no stated length.
  enum class Fault { None, Reset, Stall, Close };

  int status = 200;
  Bytes body;
  std::map<std::string, std::string> headers;
  Fault fault = Fault::None;
};

// A self-signed certificate for one host name. To trust it, set
// `WebSettings::trusted_certificates`.
class Certificate {
 public:
  explicit Certificate(const std::string& host);

  std::string path() const { return folder_ / "certificate.pem"; }
  std::string key_path() const { return folder_ / "key.pem"; }

 private:
  TempFolder folder_;
};

class HttpServer {
 public:
  // Called on a server thread, for several requests at once.
  using Handler = std::function<Reply(const ServedRequest&)>;

  // With a certificate it speaks HTTPS.
  explicit HttpServer(const Certificate* certificate = nullptr);
  ~HttpServer();

  int port() const;
  // "127.0.0.1:port".
  std::string authority() const;
  std::string Url(const std::string& path = "", const std::string& host = "127.0.0.1") const;

  // What GET and POST requests for this exact path get from now on.
  void On(const std::string& path, Reply reply);
  void Handle(const std::string& path, Handler handler);
  void Forget(const std::string& path);
  // Every other path is a file below `folder`, or else 404.
  void ServeFolder(std::string folder);

  // The requests so far whose path begins with `prefix`, oldest first.
  std::vector<ServedRequest> requests(const std::string& prefix = "") const;
  int Count(const std::string& prefix = "") const { return int(requests(prefix).size()); }
  void ClearRequests();

  // How many replies have stalled so far.
  int stalls() const;
  // Lets the replies that are stalled now send their rest.
  void EndStalls();

 private:
  struct State;

  std::unique_ptr<State> state_;
};

// A loopback port that refuses connections for as long as this lives. It also reserves one for a
// program that must be told its port, and may then listen on it.
class RefusingPort {
 public:
  RefusingPort();
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;
  ~RefusingPort();

  int port() const;
  std::string Url(const std::string& path = "") const;

 private:
  int socket_;
};

}  // namespace skiff
