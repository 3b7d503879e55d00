/*
 * Answers GET and POST requests on the HTTP library's threads. Each request is copied into a plain
 * record, `Answer` stores it and runs the handler for its path, and `Send` turns the reply into a
 * response or into one of the faults. Tests change handlers and read requests from their own
 * thread, so that shared data is behind one mutex, which is not held while a handler runs. Closing
 * wakes the stalled replies first and only then stops the listener.
 */
#include "servers/http_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <optional>

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "serve/loopback_listener.h"
#include "support/process.h"

namespace skiff {
namespace {

// Names that repeat collapse in the maps. For headers the last value wins, since each assignment
// overwrites the one before; for fields the first stays, since a map built from a range ignores
// later duplicates.
ServedRequest Record(const httplib::Request& request) {
  ServedRequest served{.method = request.method,
                       .path = request.path,
                       .target = request.target,
                       .fields = {request.params.begin(), request.params.end()},
                       .body = request.body,
                       .client_port = request.remote_port};
  for (const auto& [name, value] : request.headers) served.headers[ToLower(name)] = value;
  return served;
}

// An empty folder means none is served. Both that and a file that can't be read end in the 404
// below.
Reply FileReply(const std::string& folder, const std::string& path) {
  try {
    if (!folder.empty()) return {.body = ReadFile(folder + path)};
  } catch (const std::system_error&) {
  }
  return {.status = 404, .body = "not found"};
}

}  // namespace

struct HttpServer::State {
  // The request is stored before its handler runs, so a test can see it while the answer is still
  // being made. The handler is a copy, so replacing or forgetting it meanwhile does no harm. The
  // lock is released before the call, which lets a handler use the server's own methods without
  // deadlock and lets several run at once.
  Reply Answer(const ServedRequest& request) {
    std::unique_lock lock(mutex);
    requests.push_back(request);
    Handler handler = [files = folder](auto& asked) { return FileReply(files, asked.path); };
    if (auto found = handlers.find(request.path); found != handlers.end()) handler = found->second;
    lock.unlock();
    return handler(request);
  }

  void Send(Reply reply, httplib::Response& response) {
    response.status = reply.status;
    // Replaces all headers, so it must come before the lines below that add their own.
    response.headers = {reply.headers.begin(), reply.headers.end()};
    if (reply.fault == Reply::Fault::None) {
      response.body = std::move(reply.body);
      return;
    }
    if (reply.fault == Reply::Fault::Close) {
      // This provider states no length, so the client can tell the end of the body only by the
      // connection closing. Of a 5-byte body, 2 bytes are sent.
      auto provide = [reply](size_t, httplib::DataSink& sink) {
        sink.write(reply.body.data(), reply.body.size() / 2);
        return false;  // which closes the connection
      };
      response.set_header("Connection", "close");
      return response.set_content_provider("application/octet-stream", provide);
    }
    // Here the full length is announced. A reset returns false after half, which breaks the
    // connection short of it. A stall waits and then sends the rest: for 5 bytes, 2 and then 3. It
    // captures `this`, so the state must outlive every response.
    auto provide = [this, reply](size_t, size_t, httplib::DataSink& sink) {
      size_t half = reply.body.size() / 2;
      sink.write(reply.body.data(), half);
      return reply.fault == Reply::Fault::Stall && Stall() &&
             sink.write(reply.body.data() + half, reply.body.size() - half);
    };
    response.set_content_provider(reply.body.size(), "application/octet-stream", provide);
  }

  // False when the server is closing.
  bool Stall() {
    std::unique_lock lock(mutex);
    // Numbers the stalls so that `EndStalls` frees only those already waiting. With two stalled it
    // sets `ended_stalls` to 2; a third gets number 3 and waits for the next call.
    int number = ++stalls;
    stall_ended.wait(lock, [&] { return closing || ended_stalls >= number; });
    return !closing;
  }

  std::unique_ptr<httplib::Server> server;
  std::string scheme = "http";
  // Declared after `server`, which it runs, so it is also destroyed before it.
  std::optional<LoopbackListener> listener;

  // Guards the members below. Those above are set up by the constructor and read without it.
  std::mutex mutex;
  std::condition_variable stall_ended;
  std::map<std::string, Handler> handlers;
  std::string folder;
  std::vector<ServedRequest> requests;
  int stalls = 0;
  int ended_stalls = 0;
  bool closing = false;
};

Certificate::Certificate(const std::string& host) {
  // The host goes into the alternative name as well, because clients match that and may ignore the
  // common name. `-nodes` leaves the key without a passphrase, so the server can load it
  // unattended.
  OutputOf({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
            "-nodes", "-subj", "/CN=" + host, "-addext", "subjectAltName=DNS:" + host, "-keyout",
            key_path(), "-out", path()});
}

HttpServer::HttpServer(const Certificate* certificate) : state_(std::make_unique<State>()) {
  if (certificate) {
    state_->scheme = "https";
    state_->server = std::make_unique<httplib::SSLServer>(certificate->path().c_str(),
                                                          certificate->key_path().c_str());
  } else {
    state_->server = std::make_unique<httplib::Server>();
  }
  httplib::Server& server = *state_->server;
  auto serve = [state = state_.get()](const httplib::Request& request,
                                      httplib::Response& response) {
    state->Send(state->Answer(Record(request)), response);
  };
  // The routes are in place before the listener starts, so no early request goes unanswered.
  server.Get(".*", serve).Post(".*", serve);
  state_->listener.emplace(server, 0).Start();
}

HttpServer::~HttpServer() {
  {
    std::lock_guard lock(state_->mutex);
    // Set under the lock, so that a reply just about to wait can't miss it. Stalled replies then
    // give up, and the listener can stop without waiting on them.
    state_->closing = true;
  }
  state_->stall_ended.notify_all();
  state_->listener.reset();
}

int HttpServer::port() const { return state_->listener->port(); }

std::string HttpServer::authority() const { return fmt::format("127.0.0.1:{}", port()); }

std::string HttpServer::Url(const std::string& path, const std::string& host) const {
  return fmt::format("{}://{}:{}{}", state_->scheme, host, port(), path);
}

void HttpServer::On(const std::string& path, Reply reply) {
  Handle(path, [reply = std::move(reply)](const ServedRequest&) { return reply; });
}

void HttpServer::Handle(const std::string& path, Handler handler) {
  std::lock_guard lock(state_->mutex);
  state_->handlers[path] = std::move(handler);
}

void HttpServer::Forget(const std::string& path) {
  std::lock_guard lock(state_->mutex);
  state_->handlers.erase(path);
}

void HttpServer::ServeFolder(std::string folder) {
  std::lock_guard lock(state_->mutex);
  state_->folder = std::move(folder);
}

std::vector<ServedRequest> HttpServer::requests(const std::string& prefix) const {
  // The result holds copies, so the caller can read it while new requests arrive.
  std::lock_guard lock(state_->mutex);
  std::vector<ServedRequest> matching;
  for (const ServedRequest& request : state_->requests) {
    if (request.path.starts_with(prefix)) matching.push_back(request);
  }
  return matching;
}

void HttpServer::ClearRequests() {
  std::lock_guard lock(state_->mutex);
  state_->requests.clear();
}

int HttpServer::stalls() const {
  std::lock_guard lock(state_->mutex);
  return state_->stalls;
}

void HttpServer::EndStalls() {
  std::lock_guard lock(state_->mutex);
  state_->ended_stalls = state_->stalls;
  state_->stall_ended.notify_all();
}

// The socket is bound but never listens, so the system refuses connections while the port stays
// taken. The port number is left at zero, so the system picks a free one. `SO_REUSEADDR` lets
// another program that also sets it bind the same port.
RefusingPort::RefusingPort() : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  int yes = 1;
  setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  if (bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    throw std::runtime_error("No loopback port is free");
  }
}

RefusingPort::~RefusingPort() { close(socket_); }

int RefusingPort::port() const { return LocalPortOf(socket_); }

std::string RefusingPort::Url(const std::string& path) const {
  return fmt::format("http://127.0.0.1:{}{}", port(), path);
}

}  // namespace skiff
