// Describes a class once, for scripts, templates, cloning, named messages and the script reference.
// A description is a constant at namespace scope, in the `lua/` folder of the class's layer:
//
//   const auto kDoor =
//       Describe<Door, Component>("Door", "A door that swings open.")
//           .Stored("speed", &Door::speed)
//           .Property("isOpen", &Door::is_open)
//           .Method("Open(angle, onOpen)", &Door::Open).Doc("Swings to `angle` degrees.")
//           .Static("Count()", [] { return FindComponents<Door>().size(); });
//
// Wherever a member function goes, so does a function or a lambda without captures that takes the
// instance first. convert.h lists the types that parameters and results can have; a `std::tuple`
// or `std::pair` is several results. Arguments that a script leaves out are nil and surplus ones
// are ignored. Describing a name again adds an overload: they are tried in order, those that leave
// no argument over first. A C++ exception becomes a script error.
#pragma once

#include "engine/reflect/invoker.h"
#include "engine/scene/component.h"

namespace skiff {

template <class T>
class Description {
 public:
  explicit Description(ClassInfo& info) : info_(&info) {}

  // Called with ":".
  template <class F>
  Description& Method(std::string_view signature, F method) {
    info_->AddMethod(signature, detail::BindMethod<T>(method), false, true);
    return *this;
  }
  // For `SendMessage` and `CallLater` only: scripts do not see it.
  template <class F>
  Description& Message(std::string_view signature, F method) {
    info_->AddMethod(signature, detail::BindMethod<T>(method), false, false);
    return *this;
  }
  // Called with ".". One named "New" is the constructor, which `Class(...)` calls too.
  template <class F>
  Description& Static(std::string_view signature, F function) {
    info_->AddMethod(signature, detail::BindStatic(function), true, true);
    return *this;
  }

  // A data member, a getter, or a getter and a setter. Templates can set it too.
  template <class... Access>
  Description& Property(std::string_view name, Access... access) {
    return Add(name, false, access...);
  }
  // A property that a clone takes over from its original.
  template <class... Access>
  Description& Stored(std::string_view name, Access... access) {
    return Add(name, true, access...);
  }

  template <class Getter>
  Description& StaticProperty(std::string_view name, Getter getter) {
    info_->AddProperty(name, detail::BindStatic(getter), {}, true, false);
    return *this;
  }
  template <class Getter, class Setter>
  Description& StaticProperty(std::string_view name, Getter getter, Setter setter) {
    info_->AddProperty(name, detail::BindStatic(getter), detail::BindStatic(setter), true, false);
    return *this;
  }
  // A class-level variable, read and written through a function that gives a reference to it.
  template <class Locate>
  Description& StaticVariable(std::string_view name, Locate locate) {
    auto function = +locate;
    using Thunk = detail::FieldThunk<decltype(function), void, std::decay_t<decltype(locate())>>;
    info_->AddProperty(name, detail::MakeInvoker(Thunk::kGet, function),
                       detail::MakeInvoker(Thunk::kSet, function), true, false);
    return *this;
  }

  // A number, text or the like.
  template <class V>
  Description& Constant(std::string_view name, const V& value) {
    info_->constants.emplace_back(name, ToValue(value));
    return *this;
  }

  // A sentence on the member before, for the script reference.
  Description& Doc(std::string_view doc) {
    info_->Document(doc);
    return *this;
  }
  // The method before takes neither fewer nor more arguments than it has parameters.
  Description& ExactCount() {
    info_->RequireExactCount();
    return *this;
  }

 private:
  template <class F, class C>
  requires std::is_object_v<F> Description& Add(std::string_view name, bool stored, F C::*field) {
    using Thunk = detail::FieldThunk<F C::*, T, F>;
    info_->AddProperty(name, detail::MakeInvoker(Thunk::kGet, field),
                       detail::MakeInvoker(Thunk::kSet, field), false, stored);
    return *this;
  }
  template <class Getter>
  Description& Add(std::string_view name, bool stored, Getter getter) {
    info_->AddProperty(name, detail::BindMethod<T>(getter), {}, false, stored);
    return *this;
  }
  template <class Getter, class Setter>
  Description& Add(std::string_view name, bool stored, Getter getter, Setter setter) {
    info_->AddProperty(name, detail::BindMethod<T>(getter), detail::BindMethod<T>(setter), false,
                       stored);
    return *this;
  }

  ClassInfo* info_;
};

// `Base` is the nearest base class that is described: `Component`, `Object`, or none for a
// `Shared`. A component with a public default constructor can be added by name; a `Shared` with one
// can be written as a table of its properties, and is copied with a clone when it has stored ones.
template <std::derived_from<Reflected> T, class Base = void>
Description<T> Describe(std::string_view name, std::string_view doc) {
  static_assert(std::is_void_v<Base> || std::is_base_of_v<Base, T>);
  ClassInfo& info =
      ClassInfo::Register(name, doc, &typeid(T), std::is_void_v<Base> ? nullptr : &typeid(Base));
  info.cast = [](Reflected* instance) -> void* { return dynamic_cast<T*>(instance); };
  if constexpr (std::is_default_constructible_v<T> && std::derived_from<T, Component>) {
    info.create_component = []() -> Object& { return Create<T>(); };
  } else if constexpr (std::is_default_constructible_v<T> && std::derived_from<T, Shared>) {
    info.create_record = []() -> std::shared_ptr<Shared> { return std::make_shared<T>(); };
  }
  return Description<T>(info);
}

// A table of static members only. Describing the name again, as a higher layer may, adds to it.
inline Description<void> DescribeStatics(std::string_view name, std::string_view doc = {}) {
  return Description<void>(ClassInfo::Register(name, doc, nullptr, nullptr));
}

// A table of the members' numbers. A dotted name, such as "UIWidget.Pivot", nests it in a class.
template <class Enum>
Description<void> DescribeEnum(std::string_view name, std::string_view doc,
                               std::initializer_list<std::pair<std::string_view, Enum>> members) {
  ClassInfo& info = ClassInfo::Register(name, doc, &typeid(Enum), nullptr);
  info.is_enum = true;
  Description<void> description(info);
  for (const auto& [member, value] : members) description.Constant(member, value);
  return description;
}

}  // namespace skiff
