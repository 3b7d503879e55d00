// A plain nginx on loopback, in the place of a game's real servers: it serves a CDN folder as it
// is, and a static configuration that names it.
#pragma once

#include <optional>
#include <string>

#include "servers/http_server.h"
#include "support/process.h"

namespace skiff {

class Nginx {
 public:
  // Returns once the server is listening.
  explicit Nginx(const std::string& cdn_folder);

  std::string url() const { return port_.Url(); }

 private:
  TempFolder home_;
  RefusingPort port_;
  std::optional<Process> process_;
};

}  // namespace skiff
