// Functions that scripts hand to C++. Take one as a `std::function` when its arguments are fixed,
// or as a `Callback` when they vary, or when its failure or identity matters. Calls are for the
// main thread; one to a function whose Lua state is gone does nothing.
#pragma once

#include <array>
#include <functional>

#include "engine/base/log.h"
#include "engine/reflect/convert.h"

namespace skiff {

// An error that a script raised, with its traceback in the message.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Callable {
 public:
  virtual ~Callable() = default;

  // Gives the first result. Throws when the function fails.
  virtual Value Call(Arguments arguments) = 0;
  // The same for every `Callable` that stands for one function.
  virtual const void* identity() const { return this; }
};

class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  explicit Callback(std::shared_ptr<Callable> target) : target_(std::move(target)) {}
  // A C++ function that scripts can call in turn.
  static Callback Of(std::function<Value(Arguments)> function);

  explicit operator bool() const { return target_ != nullptr; }
  bool operator==(const Callback& other) const;
  const std::shared_ptr<Callable>& target() const { return target_; }

  // Gives the first result; nil when there is no function. The function may replace or drop this
  // very callback. A failure is logged with its traceback, and gives nil.
  template <class... Args>
  Value operator()(const Args&... args) const {
    Value result;
    if (target_) Guarded([&] { result = CallOrThrow(args...); });
    return result;
  }

  // The same, but a failure comes out as `ScriptError`.
  template <class... Args>
  Value CallOrThrow(const Args&... args) const {
    return Apply(std::array<Value, sizeof...(Args)>{ToValue(args)...});
  }

  Value Apply(Arguments arguments) const;

 private:
  std::shared_ptr<Callable> target_;
};

template <>
struct Converter<Callback> {
  static Callback From(const Value& value);
  static Value To(const Callback& callback) { return Value::OfFunction(callback.target()); }
  static std::string Name() { return "function?"; }
};

// The argument at `index`, or nil when the caller gave fewer.
const Value& ArgumentAt(Arguments arguments, size_t index);

// A function that fails, or gives a result of another type, is logged and gives a default `R`.
template <class R, class... Args>
struct Converter<std::function<R(Args...)>> {
  using Function = std::function<R(Args...)>;

  struct FromScript {
    R operator()(Args... args) const {
      if constexpr (std::is_void_v<R>) {
        callback(args...);
      } else {
        R result{};
        Guarded([&] { result = FromValue<R>(callback.CallOrThrow(args...)); });
        return result;
      }
    }
    Callback callback;
  };

  static Function From(const Value& value) {
    Callback callback = FromValue<Callback>(value);
    return callback ? Function(FromScript{std::move(callback)}) : nullptr;
  }
  static Value To(const Function& function) {
    if (!function) return {};
    if (auto* script = function.template target<FromScript>()) return ToValue(script->callback);
    return ToValue(Callback::Of([function](Arguments arguments) {
      return Call(function, arguments, std::index_sequence_for<Args...>());
    }));
  }
  static std::string Name() { return "function?"; }

 private:
  template <size_t... I>
  static Value Call(const Function& function, [[maybe_unused]] Arguments arguments,
                    std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
      function(FromValue<Args>(ArgumentAt(arguments, I))...);
      return {};
    } else {
      return ToValue(function(FromValue<Args>(ArgumentAt(arguments, I))...));
    }
  }
};

}  // namespace skiff
