// An event to which scripts add their functions, and from which they remove them again.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/reflect/callback.h"

namespace skiff {

class ScriptEvent : public Shared {
 public:
  void Add(const Callback& handler) {
    if (handler) handlers_.push_back(handler);
  }
  // Undoes one `Add`.
  void Remove(const Callback& handler) {
    auto found = std::find(handlers_.begin(), handlers_.end(), handler);
    if (found != handlers_.end()) handlers_.erase(found);
  }

  // Calls the handlers that are there when it begins. One that fails does not stop the rest.
  template <class... Args>
  void Raise(const Args&... args) const {
    for (const Callback& handler : std::vector(handlers_)) handler(args...);
  }

 private:
  std::vector<Callback> handlers_;
};

}  // namespace skiff
