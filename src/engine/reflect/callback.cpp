/*
 * Wraps functions so that C++ and scripts can pass them to each other as values, and compares,
 * calls and converts them through a shared `Callable`.
 */
#include "engine/reflect/callback.h"

namespace skiff {
namespace {

class NativeFunction : public Callable {
 public:
  explicit NativeFunction(std::function<Value(Arguments)> function)
      : function_(std::move(function)) {}

  Value Call(Arguments arguments) override { return function_(arguments); }

 private:
  std::function<Value(Arguments)> function_;
};

}  // namespace

Callback Callback::Of(std::function<Value(Arguments)> function) {
  return Callback(std::make_shared<NativeFunction>(std::move(function)));
}

// Two wrappers of one function are equal by identity. If either side is empty, the pointers
// decide, so an empty callback equals only another empty one.
bool Callback::operator==(const Callback& other) const {
  return target_ && other.target_ ? target_->identity() == other.target_->identity()
                                  : target_ == other.target_;
}

Value Callback::Apply(Arguments arguments) const {
  // This copy keeps the function alive if the call replaces or drops `target_`.
  std::shared_ptr<Callable> running = target_;
  return running ? running->Call(arguments) : Value();
}

Callback Converter<Callback>::From(const Value& value) {
  if (value.is_nil()) return nullptr;
  if (!value.is(Value::Kind::Function)) ThrowTypeError("function", value);
  return Callback(value.function());
}

const Value& ArgumentAt(Arguments arguments, size_t index) {
  // Static, because the caller gets a reference to it.
  static const Value kNil;
  return index < arguments.size() ? arguments[index] : kNil;
}

}  // namespace skiff
