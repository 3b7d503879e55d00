// The templates that put a C++ function behind an `Invoker`. Only describe.h uses them.
#pragma once

#include <cstring>
#include <tuple>

#include "engine/reflect/class_info.h"

namespace skiff::detail {

// The target is kept as raw bytes, which suits function and member pointers. The signature is kept
// by address, so it has to outlive the invoker, as the static constants below do.
template <class Target>
Invoker MakeInvoker(const Invoker::Signature& signature, Target target) {
  static_assert(sizeof target <= sizeof Invoker::target);
  Invoker invoker{&signature};
  std::memcpy(invoker.target, &target, sizeof target);
  return invoker;
}

// `Target` must be the type that `MakeInvoker` stored, as the invoker does not record it. The
// thunk in the signature is instantiated for that same type, which keeps the two in step.
template <class Target>
Target TargetOf(const Invoker& invoker) {
  Target target;
  std::memcpy(&target, invoker.target, sizeof target);
  return target;
}

template <class T>
struct Parameter {
  static decltype(auto) Read(Invocation& call, size_t index) {
    // Noted before the conversion, so that a `TypeError` from it can be matched to this argument.
    call.converting = int(index);
    // The result may be a reference into the value, as for a string, so a missing argument needs a
    // nil that outlasts this function, not a temporary.
    return FromValue<T>(index < call.arguments.size() ? call.arguments[index] : ArgumentAt({}, 0));
  }
  static constexpr Invoker::TypeName kName = &ConverterFor<T>::Name;
};

std::string VariadicName();
Variadic ArgumentsFrom(Arguments arguments, size_t first);
void ReturnSeveral(Invocation& call, std::vector<Value> results);

template <>
struct Parameter<Variadic> {
  // Starts at its own position: for the parameters `(int, Variadic)`, `index` is 1 and the int is
  // left out.
  static Variadic Read(Invocation& call, size_t index) {
    return ArgumentsFrom(call.arguments, index);
  }
  static constexpr Invoker::TypeName kName = &VariadicName;
};

template <class T>
struct Result {
  // Write once per call: constructing over a result that already holds a text or table would skip
  // its destructor and leak its share.
  template <class R>
  static void Write(Invocation& call, R&& result) {
    // In place, over a nil that holds nothing: a copy here is a tenth of a whole call from Lua.
    new (&call.result) Value(ToValue(std::forward<R>(result)));
    call.result_count = 1;
  }
  // The null at the end lets a reader walk the names without a count.
  static constexpr Invoker::TypeName kNames[] = {&ConverterFor<T>::Name, nullptr};
};

// Has no `Write`, since `Converted` does not ask for one when `R` is void.
template <>
struct Result<void> {
  static constexpr Invoker::TypeName kNames[] = {nullptr};
};

template <class... T>
struct Result<std::tuple<T...>> {
  static void Write(Invocation& call, const std::tuple<T...>& results) {
    std::apply([&](const auto&... each) { ReturnSeveral(call, {ToValue(each)...}); }, results);
  }
  static constexpr Invoker::TypeName kNames[] = {&ConverterFor<T>::Name..., nullptr};
};

// The inherited `Write` takes a tuple, to which a pair converts implicitly.
template <class A, class B>
struct Result<std::pair<A, B>> : Result<std::tuple<A, B>> {};

template <>
struct Result<Variadic> {
  static void Write(Invocation& call, Variadic results) {
    ReturnSeveral(call, std::move(results.values));
  }
  static constexpr Invoker::TypeName kNames[] = {&VariadicName, nullptr};
};

// Calls a `Target` with `Self&` (unless that is void) and the converted arguments.
template <class Target, class Self, class R, class... Args>
struct Thunk {
  // Converted through a braced list, which fixes their order, and before the target runs, so that
  // its own type errors are not taken for theirs.
  struct Converted {
    template <class... Values>
    Converted(const Invoker& invoker, Invocation& call, Values&&... values) {
      // No index, so an error from the target or from converting its result is not put down to an
      // argument.
      call.converting = -1;
      Target target = TargetOf<Target>(invoker);
      if constexpr (std::is_void_v<R>) {
        Apply(target, call.self, std::forward<Values>(values)...);
      } else {
        Result<std::remove_cvref_t<R>>::Write(
            call, Apply(target, call.self, std::forward<Values>(values)...));
      }
    }
  };

  // The casts from `Reflected*` are unchecked: the caller must pass a `self` that really is a
  // `Self`.
  template <class... Values>
  static R Apply(Target target, [[maybe_unused]] Reflected* self, Values&&... values) {
    if constexpr (std::is_void_v<Self>) {
      return target(std::forward<Values>(values)...);
    } else if constexpr (std::is_member_function_pointer_v<Target>) {
      return (static_cast<Self*>(self)->*target)(std::forward<Values>(values)...);
    } else {
      return target(*static_cast<Self*>(self), std::forward<Values>(values)...);
    }
  }

  template <size_t... I>
  static void Run(const Invoker& invoker, Invocation& call, std::index_sequence<I...>) {
    // The constructor of this temporary makes the call. If a `Read` throws, the constructor is not
    // entered and the target does not run. Values converted by the reads live until the statement
    // ends, so references to them hold throughout the call.
    Converted{invoker, call, Parameter<std::remove_cvref_t<Args>>::Read(call, I)...};
  }
  static void Call(const Invoker& invoker, Invocation& call) {
    Run(invoker, call, std::index_sequence_for<Args...>());
  }

  static constexpr Invoker::TypeName kParameters[] = {
      Parameter<std::remove_cvref_t<Args>>::kName..., nullptr};
  static constexpr Invoker::Signature kSignature = {&Call, kParameters,
                                                    Result<std::remove_cvref_t<R>>::kNames};
};

template <class R, class... Args>
Invoker BindStatic(R (*function)(Args...)) {
  return MakeInvoker(Thunk<decltype(function), void, R, Args...>::kSignature, function);
}

// The unary plus turns the lambda into a function pointer, which compiles only without captures.
template <class Lambda>
requires std::is_class_v<Lambda> Invoker BindStatic(Lambda lambda) { return BindStatic(+lambda); }

// `Self` is `T`, not `C`, so a method inherited from a base works even if that base is not itself
// `Reflected`.
template <class T, class R, class C, class... Args>
Invoker BindMethod(R (C::*method)(Args...)) {
  return MakeInvoker(Thunk<decltype(method), T, R, Args...>::kSignature, method);
}

template <class T, class R, class C, class... Args>
Invoker BindMethod(R (C::*method)(Args...) const) {
  return MakeInvoker(Thunk<decltype(method), T, R, Args...>::kSignature, method);
}

// The instance is matched by `C&` and stays out of `Args`, so for `(Door&, float)` the float is
// argument 0. `C` may be deduced as const.
template <class T, class R, class C, class... Args>
Invoker BindMethod(R (*function)(C&, Args...)) {
  return MakeInvoker(Thunk<decltype(function), T, R, Args...>::kSignature, function);
}

template <class T, class Lambda>
requires std::is_class_v<Lambda> Invoker BindMethod(Lambda lambda) {
  return BindMethod<T>(+lambda);
}

// Reads and writes an `F` that `Target` leads to: a data member of `Self`, or, when that is void,
// a function that gives a reference.
template <class Target, class Self, class F>
struct FieldThunk {
  // Located anew at each access, so a function target may give a different variable each time.
  static F& Field(const Invoker& invoker, [[maybe_unused]] Reflected* self) {
    if constexpr (std::is_void_v<Self>) {
      return TargetOf<Target>(invoker)();
    } else {
      return static_cast<Self*>(self)->*TargetOf<Target>(invoker);
    }
  }
  static void Get(const Invoker& invoker, Invocation& call) {
    Result<F>::Write(call, Field(invoker, call.self));
  }
  static void Set(const Invoker& invoker, Invocation& call) {
    // Converted before the field is touched, so a type error leaves the old value in place. It is
    // a copy because `Read` may refer to a text that other values share, which must not be moved
    // from.
    F value = Parameter<F>::Read(call, 0);
    Field(invoker, call.self) = std::move(value);
  }

  static constexpr Invoker::Signature kGet = {&Get, Result<void>::kNames, Result<F>::kNames};
  // The names of one result, ended by a null, serve equally as those of the setter's single
  // parameter.
  static constexpr Invoker::Signature kSet = {&Set, Result<F>::kNames, Result<void>::kNames};
};

}  // namespace skiff::detail
