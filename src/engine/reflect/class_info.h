// What is known of a described class. describe.h writes these before `main` and they never change,
// so unlike everything else they outlive an engine. The binding layer, templates, cloning, named
// messages and the script reference all read them.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/reflect/callback.h"

namespace skiff {

// A `TypeError` whose message names the method or property already.
struct InvocationError : TypeError {
  using TypeError::TypeError;
};

// As a function's last parameter: all the remaining arguments. As its result: any number of them.
struct Variadic {
  std::vector<Value> values;
};

// One call of a described function.
struct Invocation {
  Reflected* self = nullptr;
  Arguments arguments;
  Value result;
  // How many results there are; when not 0 or 1, `result` is a table of them.
  int result_count = 0;
  // The argument being converted, so that a `TypeError` can be put down to it; else -1.
  int converting = -1;
};

// A C++ function, method or field access behind one signature.
struct Invoker {
  using TypeName = std::string (*)();
  struct Signature {
    void (*thunk)(const Invoker&, Invocation&);
    // Both end with a null.
    const TypeName* parameters;
    const TypeName* results;
  };

  explicit operator bool() const { return signature != nullptr; }
  void operator()(Invocation& call) const { signature->thunk(*this, call); }
  size_t parameter_count() const;

  const Signature* signature = nullptr;
  alignas(void*) char target[2 * sizeof(void*)] = {};  // any pointer to a function or member
};

class MethodInfo {
 public:
  struct Overload {
    Invoker invoker;
    std::vector<std::string> parameter_names;
    std::string_view doc;
    bool exact_count = false;
  };

  // Runs the first overload that takes the arguments. When none does, throws `TypeError` naming
  // the method and the argument.
  void Invoke(Invocation& call) const {
    // Inline and without the search: every call from a script comes this way, and most methods
    // have one overload.
    if (overloads.size() != 1 || overloads.front().exact_count) return InvokeOverloads(call);
    try {
      overloads.front().invoker(call);
    } catch (const TypeError& mismatch) {
      Reject(call, mismatch);
    }
  }

  std::string name;
  const ClassInfo* owner = nullptr;
  std::vector<Overload> overloads;
  bool is_static = false;
  bool for_scripts = true;

 private:
  void InvokeOverloads(Invocation& call) const;
  // Throws the lone overload's `mismatch` on, naming the method and argument when it is theirs.
  [[noreturn]] void Reject(const Invocation& call, const TypeError& mismatch) const;
  // Gives what is wrong with the arguments, when the overload does not take them.
  static std::optional<std::string> Try(const Overload& overload, Invocation& call);
  static std::string DescribeMismatch(const Overload& overload, const Invocation& call,
                                      const TypeError& mismatch);
};

class PropertyInfo {
 public:
  // `self` is an instance of the owner, or null for a static property.
  Value Get(Reflected* self) const;
  // Throws `TypeError` naming the property, also when it is read-only.
  void Set(Reflected* self, const Value& value) const;

  std::string name;
  const ClassInfo* owner = nullptr;
  Invoker getter;
  Invoker setter;
  std::string_view doc;
  bool is_static = false;
  bool stored = false;
};

class ClassInfo {
 public:
  // Null when nothing is described under that name, or for that type.
  static const ClassInfo* Find(std::string_view name);
  static const ClassInfo* Find(const std::type_info& type);
  // Throws when `T` is not described.
  template <class T>
  static const ClassInfo& Of() {
    return Require(typeid(T));
  }
  // By name.
  static std::vector<const ClassInfo*> All();

  static ClassInfo& Register(std::string_view name, std::string_view doc,
                             const std::type_info* type, const std::type_info* base_type);

  const ClassInfo* base() const;
  bool IsA(const ClassInfo& other) const;

  // These search the base classes too.
  const MethodInfo* FindMethod(std::string_view name) const;
  const PropertyInfo* FindProperty(std::string_view name) const;
  // Throws `TypeError` when there is none.
  const PropertyInfo& RequireProperty(std::string_view name) const;
  // A base class's first.
  std::vector<const PropertyInfo*> StoredProperties() const;

  void AddMethod(std::string_view signature, Invoker invoker, bool is_static, bool for_scripts);
  void AddProperty(std::string_view name, Invoker getter, Invoker setter, bool is_static,
                   bool stored);
  // These two apply to what was added last.
  void Document(std::string_view doc);
  void RequireExactCount();

  std::string name;
  std::string_view doc;
  std::deque<MethodInfo> methods;
  std::deque<PropertyInfo> properties;
  // The members of an enumeration, or a class's constants.
  std::vector<std::pair<std::string, Value>> constants;
  bool is_enum = false;

  // Each is null where the class has no such thing.
  detail::Cast cast = nullptr;
  Object& (*create_component)() = nullptr;
  std::shared_ptr<Shared> (*create_record)() = nullptr;

 private:
  static const ClassInfo& Require(const std::type_info& type);

  const std::type_info* base_type_ = nullptr;
  mutable const ClassInfo* base_ = nullptr;
  MethodInfo::Overload* last_overload_ = nullptr;
};

}  // namespace skiff
