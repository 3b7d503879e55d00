// The functions that a control calls when it is clicked or changed. To scripts it is a property
// that reads as a table of functions and takes a function, a table of them or nil.
#pragma once

#include <functional>
#include <vector>

#include "engine/reflect/callback.h"

namespace skiff {

class UICallbackList {
 public:
  // A callback that is listed already is refused.
  void Add(const Callback& callback);
  // Gives what `Remove` takes.
  Callback Add(std::function<void()> action);
  void Remove(const Callback& callback);
  void Clear() { callbacks_.clear(); }

  // Makes it the only one.
  template <class Function>
  void Set(Function function) {
    Clear();
    Add(std::move(function));
  }

  const std::vector<Callback>& callbacks() const { return callbacks_; }
  bool empty() const { return callbacks_.empty(); }

  // Calls those listed now, in order. A failure is logged and the rest still run.
  void operator()() const;

 private:
  std::vector<Callback> callbacks_;
};

template <>
struct Converter<UICallbackList> {
  static UICallbackList From(const Value& value);
  static Value To(const UICallbackList& list) { return ToValue(list.callbacks()); }
  static std::string Name() { return "function|function[]|nil"; }
};

}  // namespace skiff
