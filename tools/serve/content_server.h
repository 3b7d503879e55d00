// The HTTP side of a game's back end, for development: the static configuration, the server list,
// the client log and a CDN folder, all at one loopback address.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "serve/loopback_listener.h"

namespace skiff {

class ContentServer {
 public:
  struct Options {
    std::string cdn_folder;      // served for every resource directory and platform
    int port = 0;                // 0 picks a free one
    std::string gateway_ports;   // for the static configuration; empty leaves the client's own
    int delay_milliseconds = 0;  // before each CDN file, so that an update can be watched
    // Gets each record of the client log, on a server thread.
    std::function<void(const std::string& record)> on_client_log;
  };

  // Throws when the port cannot be had.
  explicit ContentServer(const Options& options);
  ~ContentServer();

  // As in "http://127.0.0.1:8080".
  std::string url() const;

 private:
  std::unique_ptr<httplib::Server> server_;
  LoopbackListener listener_;
};

}  // namespace skiff
