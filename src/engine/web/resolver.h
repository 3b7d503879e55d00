// Host names to addresses. The system's resolver answers unless a `Service<Resolver>()` is
// provided, which then answers for web requests too.
#pragma once

#include <string>
#include <vector>

namespace skiff {

class Resolver {
 public:
  virtual ~Resolver() = default;

  // The addresses as text. Throws when the lookup fails. Any thread.
  virtual std::vector<std::string> Resolve(const std::string& host) = 0;
};

// Blocks for as long as the lookup takes, and throws when it fails. IPv4 addresses come first; an
// address resolves to itself. Any thread.
std::vector<std::string> ResolveHost(const std::string& host);

// Whether this is an IPv4 or IPv6 address rather than a name.
bool IsAddress(const std::string& host);
// Whether this name or address is the machine itself.
bool IsLoopback(const std::string& host);

}  // namespace skiff
