/*
 * Runs the work of its sockets on one thread around an asio context, which other threads reach
 * through Post. A socket reads until the system has no more, then waits, and rests while its owner
 * has no room. Writing goes straight to the system and waits only when that is full. Pending
 * handlers share ownership of the state, and a closed flag or a closed acceptor tells late ones to
 * do nothing.
 */
#include "net/socket/socket.h"

// Every handler passes through a locked queue, and ThreadSanitizer cannot follow fences.
#define ASIO_DISABLE_FENCED_BLOCK

#include <array>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <thread>

#include "engine/base/log.h"

namespace skiff {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;

constexpr auto kTick = 20ms;
constexpr auto kRest = 30ms;
// After this many reads in a row, sends and other sockets get their turn.
constexpr int kReadsPerTurn = 32;

}  // namespace

struct SocketThread::State {
  // An exception from an action leaves run(), and the loop enters it again, so the thread goes on
  // until run() returns normally.
  void Run() {
    while (!Guarded([this] { context.run(); })) continue;
  }

  // The timer is set again before tick() runs, so an exception there does not end the ticking.
  // Setting it also cancels a wait under way, so a second SetTick still leaves one chain.
  void Tick() {
    ticker.expires_after(kTick);
    ticker.async_wait([this](std::error_code error) {
      if (error) return;
      Tick();
      tick();
    });
  }

  asio::io_context context{1};
  // Keeps run() from returning while there is nothing to do.
  asio::executor_work_guard<asio::io_context::executor_type> idle_work{context.get_executor()};
  asio::steady_timer ticker{context};
  std::function<void()> tick;
  // Declared last, because the thread starts here and uses the members above.
  std::thread thread{[this] { Run(); }};
};

SocketThread::SocketThread() : state_(std::make_unique<State>()) {}

SocketThread::~SocketThread() { Stop(); }

void SocketThread::Post(std::function<void()> action) {
  asio::post(state_->context, std::move(action));
}

void SocketThread::SetTick(std::function<void()> tick) {
  Post([state = state_.get(), tick = std::move(tick)] {
    state->tick = tick;
    state->Tick();
  });
}

void SocketThread::Finish() {
  // Stopping from within an action lets those posted earlier run first.
  Post([state = state_.get()] { state->context.stop(); });
}

void SocketThread::Stop() {
  if (!state_->thread.joinable()) return;
  Finish();
  state_->thread.join();
}

// Pending operations keep the state alive, and find it `closed` when its socket has gone.
struct Socket::State : std::enable_shared_from_this<State> {
  explicit State(asio::io_context& context) : socket(context), rest(context) {}

  // Makes a handler that holds the state and skips the step once closed. The default argument lets
  // it serve a plain post as well as timers and waits. The error is ignored, since a broken socket
  // shows it again at the next read or write.
  auto Then(void (State::*step)()) {
    return [self = shared_from_this(), step](std::error_code = {}) {
      if (!self->closed) (*self.*step)();
    };
  }

  void Read() {
    for (int reads = 0; reads < kReadsPerTurn; ++reads) {
      if (!handlers.has_room()) return Rest();
      std::error_code error;
      size_t count = socket.read_some(asio::buffer(received), error);
      if (error == asio::error::would_block) break;
      // The system is short of buffers for now, so the connection is kept and read again later.
      if (error == asio::error::no_buffer_space) return Rest();
      if (error) return handlers.on_end(error == asio::error::eof ? "" : error.message());
      handlers.on_bytes({received.data(), count});
      // The handler may have destroyed the socket.
      if (closed) return;
    }
    // A turn takes at most 32 * 8,192 = 262,144 bytes. If more is there, this wait ends at once,
    // but behind the handlers already queued.
    socket.async_wait(tcp::socket::wait_read, Then(&State::Read));
  }

  void Rest() {
    rest.expires_after(kRest);
    rest.async_wait(Then(&State::Read));
  }

  void Write() {
    std::error_code error;
    while (sent < unsent.size() && !error) {
      sent += socket.write_some(asio::buffer(unsent) + sent, error);
    }
    // With 60 of 100 bytes sent, the other 40 move to the front; with 40 sent, nothing moves yet.
    if (error == asio::error::would_block) {
      // Moving the rest forward only once it is the smaller half keeps a long backlog linear.
      if (sent > unsent.size() / 2) unsent.erase(0, std::exchange(sent, 0));
      return socket.async_wait(tcp::socket::wait_write, Then(&State::Write));
    }
    unsent.clear();
    sent = 0;
    // Posted, so that whoever called `Send` never finds the socket gone under it.
    if (error) asio::post(socket.get_executor(), Report(handlers.on_send_failed, error));
  }

  std::function<void()> Report(Outcome outcome, std::error_code error) {
    return [self = shared_from_this(), outcome = std::move(outcome), error] {
      if (!self->closed) outcome(error ? error.message() : "");
    };
  }

  tcp::socket socket;
  asio::steady_timer rest;
  Handlers handlers;
  bool closed = false;
  std::array<char, RECEIVE_BUFFER_SIZE> received;
  Bytes unsent;
  size_t sent = 0;  // of `unsent`
};

Socket::Socket(SocketThread& thread) : state_(std::make_shared<State>(thread.state_->context)) {}

Socket::~Socket() {
  // Moved from, so another Socket has the state.
  if (!state_) return;
  // Set before closing, as that ends the pending operations, whose handlers must find the flag.
  state_->closed = true;
  std::error_code ignored;
  state_->socket.shutdown(tcp::socket::shutdown_both, ignored);
  state_->socket.close(ignored);
}

void Socket::Connect(const std::vector<std::string>& addresses, uint16_t port, Outcome on_done) {
  std::vector<tcp::endpoint> endpoints;
  // Text that is not a numeric address is skipped. With none left, the connect reports an error.
  for (const std::string& text : addresses) {
    std::error_code error;
    asio::ip::address address = asio::ip::make_address(text, error);
    if (!error) endpoints.emplace_back(address, port);
  }
  asio::async_connect(state_->socket, endpoints,
                      [state = state_, on_done](std::error_code error, const tcp::endpoint&) {
                        state->Report(on_done, error)();
                      });
}

void Socket::Start(Handlers handlers) {
  std::error_code ignored;  // a socket that has failed says so at the first read
  // Otherwise read_some and write_some could block the thread that all its sockets share.
  state_->socket.non_blocking(true, ignored);
  state_->socket.set_option(tcp::no_delay(true), ignored);
  state_->handlers = std::move(handlers);
  asio::post(state_->socket.get_executor(), state_->Then(&State::Read));
}

void Socket::Send(BytesView bytes) {
  // Bytes left over mean that Write is already waiting for the socket, so new ones only join them.
  // Another Write would start a second wait.
  bool idle = state_->unsent.empty();
  state_->unsent += bytes;
  if (idle) state_->Write();
}

bool Socket::congested() const { return state_->unsent.size() - state_->sent > kMostUnsent; }

std::string Socket::peer() const {
  std::error_code ignored;
  tcp::endpoint endpoint = state_->socket.remote_endpoint(ignored);
  return endpoint.address().to_string() + ":" + std::to_string(endpoint.port());
}

struct SocketListener::State : std::enable_shared_from_this<State> {
  State(SocketThread& thread, const tcp::endpoint& endpoint)
      : thread(thread), acceptor(thread.state_->context, endpoint), rest(thread.state_->context) {}

  void Accept() {
    acceptor.async_accept([self = shared_from_this()](std::error_code error, tcp::socket accepted) {
      // Ends the chain once the listener is gone. A rest that outlasts the listener ends here too,
      // as accepting on a closed acceptor fails.
      if (!self->acceptor.is_open()) return;
      if (error) {  // out of descriptors, most likely
        self->rest.expires_after(kRest);
        return self->rest.async_wait([self](std::error_code) { self->Accept(); });
      }
      // The next accept is started first, so an exception in on_accepted does not end the
      // listening.
      self->Accept();
      Socket socket(self->thread);
      socket.state_->socket = std::move(accepted);
      self->on_accepted(std::move(socket));
    });
  }

  SocketThread& thread;
  tcp::acceptor acceptor;
  asio::steady_timer rest;
  std::function<void(Socket)> on_accepted;
};

SocketListener::SocketListener(SocketThread& thread, const std::string& address, uint16_t port,
                               std::function<void(Socket)> on_accepted)
    : state_(std::make_shared<State>(thread, tcp::endpoint(asio::ip::make_address(address), port))),
      port_(state_->acceptor.local_endpoint().port()) {
  // Set before the first Accept is posted, so that the thread finds it in place.
  state_->on_accepted = std::move(on_accepted);
  thread.Post([state = state_] { state->Accept(); });
}

SocketListener::~SocketListener() {
  std::error_code ignored;
  state_->acceptor.close(ignored);
}

}  // namespace skiff
