// A resolver that knows only the names it is given, so that no test looks up an outside name.
#pragma once

#include <map>
#include <stdexcept>

#include "engine/base/slot.h"
#include "engine/web/resolver.h"

namespace skiff {

class FixedResolver : public Resolver {
 public:
  using Hosts = std::map<std::string, std::vector<std::string>>;

  // Makes it the running engine's resolver.
  static FixedResolver& Install(Hosts hosts = {}) {
    Service<Resolver>() = std::make_unique<FixedResolver>(std::move(hosts));
    return static_cast<FixedResolver&>(*Service<Resolver>());
  }

  explicit FixedResolver(Hosts hosts) : hosts_(std::move(hosts)) {}

  std::vector<std::string> Resolve(const std::string& host) override {
    auto found = hosts_.find(host);
    if (found == hosts_.end()) throw std::runtime_error("Could not resolve host " + host);
    return found->second;
  }

 private:
  const Hosts hosts_;
};

}  // namespace skiff
