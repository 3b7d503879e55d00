/*
 * Keeps the registry of described classes and runs their methods and properties for callers that
 * know them by name. `Register` creates or extends a record, and the `Add` functions fill it, with
 * `Document` and `RequireExactCount` acting on the latest addition. Lookups then climb from a
 * class to its bases. Calls go through an `Invocation`, whose `converting` index tells a bad
 * argument from an error raised inside the function.
 */
#include "engine/reflect/class_info.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/base/text.h"
#include "engine/reflect/invoker.h"

namespace skiff {
namespace {

// `by_type` points into `by_name`, which works because a map's nodes stay where they are when
// others are added.
struct Registry {
  std::map<std::string, ClassInfo, std::less<>> by_name;
  std::unordered_map<std::type_index, const ClassInfo*> by_type;
};

Registry& Classes() {
  // Never destroyed, so pointers to a `ClassInfo` stay valid even while other statics are torn
  // down.
  static Registry& registry = *new Registry;
  return registry;
}

template <class Member>
const Member* FindMember(const ClassInfo* type, std::deque<Member> ClassInfo::*members,
                         std::string_view name) {
  // A class's own members come before those of its bases, so a member hides an inherited one of
  // the same name.
  for (; type; type = type->base()) {
    for (const Member& member : type->*members) {
      if (member.name == name) return &member;
    }
  }
  return nullptr;
}

// For an instance whose exact type is not described, tries the cast of every described class and
// keeps the most derived that fits. If both a base and its subclass fit, the subclass wins
// whichever comes first by name. With no fit, the result is a placeholder named "userdata".
const ClassInfo& NearestDescribed(const Reflected& instance) {
  if (const ClassInfo* exact = ClassInfo::Find(typeid(instance))) return *exact;
  const ClassInfo* nearest = nullptr;
  for (const auto& [name, type] : Classes().by_name) {
    if (!type.cast || !type.cast(const_cast<Reflected*>(&instance))) continue;
    if (!nearest || type.IsA(*nearest)) nearest = &type;
  }
  static const ClassInfo kUndescribed = [] {
    ClassInfo undescribed;
    undescribed.name = "userdata";
    return undescribed;
  }();
  return nearest ? *nearest : kUndescribed;
}

}  // namespace

const ClassInfo& Reflected::Class() const {
  // Keyed by address, which is far quicker to hash than a type's name.
  thread_local std::unordered_map<const std::type_info*, const ClassInfo*> known;
  // A first lookup inserts null, which the next line fills through the reference. The search
  // through all the classes thus runs once per type and thread.
  const ClassInfo*& type = known[&typeid(*this)];
  if (!type) type = &NearestDescribed(*this);
  return *type;
}

size_t Invoker::parameter_count() const {
  size_t count = 0;
  while (signature->parameters[count]) ++count;
  return count;
}

// Gives nothing on success and a message when the arguments do not fit, so that the caller can go
// on to another overload.
std::optional<std::string> MethodInfo::Try(const Overload& overload, Invocation& call) {
  if (overload.exact_count && call.arguments.size() != overload.invoker.parameter_count()) {
    return fmt::format("{} arguments expected, got {}", overload.invoker.parameter_count(),
                       call.arguments.size());
  }
  try {
    overload.invoker(call);
    return std::nullopt;
  } catch (const TypeError& mismatch) {
    // No argument was being converted, so the error came from the function itself. Trying another
    // overload now could repeat what it has already done.
    if (call.converting < 0) throw;
    return DescribeMismatch(overload, call, mismatch);
  }
}

std::string MethodInfo::DescribeMismatch(const Overload& overload, const Invocation& call,
                                         const TypeError& mismatch) {
  // The index counts from 0 and the message from 1: index 1 with the names `x` and `speed` gives
  // "bad argument #2 'speed'". There may be fewer names than parameters, and then the number
  // stands alone.
  size_t index = call.converting;
  const auto& names = overload.parameter_names;
  return fmt::format("bad argument #{}{}: {}", index + 1,
                     index < names.size() ? " '" + names[index] + "'" : "", mismatch.what());
}

void MethodInfo::Reject(const Invocation& call, const TypeError& mismatch) const {
  // Throws the current exception again unchanged, so this method may be called only from inside a
  // `catch` block, as `Invoke` does.
  if (call.converting < 0) throw;
  throw InvocationError(fmt::format("{}.{}: {}", owner->name, name,
                                    DescribeMismatch(overloads.front(), call, mismatch)));
}

void MethodInfo::InvokeOverloads(Invocation& call) const {
  if (overloads.size() == 1) {
    auto fault = Try(overloads.front(), call);
    if (!fault) return;
    throw InvocationError(fmt::format("{}.{}: {}", owner->name, name, *fault));
  }

  std::string faults;
  // Overloads that would leave arguments unused wait for the second pass. Given two arguments, an
  // overload with two parameters is tried before one with a single parameter, even if that was
  // described first. Within a pass, the order of description decides.
  for (bool leaves_some_over : {false, true}) {
    for (const Overload& overload : overloads) {
      if ((call.arguments.size() > overload.invoker.parameter_count()) != leaves_some_over)
        continue;
      auto fault = Try(overload, call);
      if (!fault) return;
      faults += "\n  " + *fault;
    }
  }
  throw InvocationError(
      fmt::format("invalid arguments to method: {}.{}{}", owner->name, name, faults));
}

Value PropertyInfo::Get(Reflected* self) const {
  Invocation call{self};
  getter(call);
  return std::move(call.result);
}

// Unlike a method, a property has just one value to blame, so every `TypeError` from the setter
// gets the property's name without a look at `converting`.
void PropertyInfo::Set(Reflected* self, const Value& value) const {
  if (!setter) throw InvocationError(fmt::format("{}.{} is read-only", owner->name, name));
  Invocation call{self, {&value, 1}};
  try {
    setter(call);
  } catch (const TypeError& mismatch) {
    throw InvocationError(fmt::format("{}.{}: {}", owner->name, name, mismatch.what()));
  }
}

const ClassInfo* ClassInfo::Find(std::string_view name) {
  auto found = Classes().by_name.find(name);
  return found == Classes().by_name.end() ? nullptr : &found->second;
}

const ClassInfo* ClassInfo::Find(const std::type_info& type) {
  auto found = Classes().by_type.find(type);
  return found == Classes().by_type.end() ? nullptr : found->second;
}

const ClassInfo& ClassInfo::Require(const std::type_info& type) {
  const ClassInfo* found = Find(type);
  if (!found) throw std::logic_error(fmt::format("The type {} is not described", type.name()));
  return *found;
}

std::vector<const ClassInfo*> ClassInfo::All() {
  std::vector<const ClassInfo*> all;
  for (const auto& [name, type] : Classes().by_name) all.push_back(&type);
  return all;
}

// Registering a name again returns the same record, and an empty `doc` or a null type leaves what
// was there. A description can therefore be built up over several calls.
ClassInfo& ClassInfo::Register(std::string_view name, std::string_view doc,
                               const std::type_info* type, const std::type_info* base_type) {
  ClassInfo& info = Classes().by_name[std::string(name)];
  info.name = name;
  if (!doc.empty()) info.doc = doc;
  if (type) Classes().by_type[*type] = &info;
  if (base_type) info.base_type_ = base_type;
  return info;
}

const ClassInfo* ClassInfo::base() const {
  // Looked up late: descriptions register in no particular order.
  if (!base_ && base_type_) base_ = &Require(*base_type_);
  return base_;
}

bool ClassInfo::IsA(const ClassInfo& other) const {
  return this == &other || (base() && base()->IsA(other));
}

const MethodInfo* ClassInfo::FindMethod(std::string_view name) const {
  return FindMember(this, &ClassInfo::methods, name);
}

const PropertyInfo* ClassInfo::FindProperty(std::string_view name) const {
  return FindMember(this, &ClassInfo::properties, name);
}

const PropertyInfo& ClassInfo::RequireProperty(std::string_view property) const {
  const PropertyInfo* found = FindProperty(property);
  // A static property counts as missing here, since callers want one that belongs to an instance.
  if (!found || found->is_static) {
    throw TypeError(fmt::format("{} has no property '{}'", name, property));
  }
  return *found;
}

std::vector<const PropertyInfo*> ClassInfo::StoredProperties() const {
  // The recursion lists the bases' properties first, from the root class down.
  auto stored = base() ? base()->StoredProperties() : std::vector<const PropertyInfo*>();
  for (const PropertyInfo& property : properties) {
    if (property.stored) stored.push_back(&property);
  }
  return stored;
}

void ClassInfo::AddMethod(std::string_view signature, Invoker invoker, bool is_static,
                          bool for_scripts) {
  // Splits a signature into name and parameters: "Move(x, y)" becomes "Move(x,y", then "Move" and
  // "x,y". The second piece is cut at the commas further down.
  std::vector<std::string> pieces = Split(ReplaceAll(ReplaceAll(signature, " ", ""), ")", ""), '(');
  auto method = std::find_if(methods.begin(), methods.end(),
                             [&](const MethodInfo& known) { return known.name == pieces[0]; });
  MethodInfo& info = method == methods.end() ? methods.emplace_back() : *method;
  // A record just created has no overloads yet and takes either kind. After that, the overloads of
  // a name must agree.
  if (!info.overloads.empty() && info.is_static != is_static) {
    throw std::logic_error(name + "." + info.name + " is described both as static and as not");
  }
  info.name = pieces[0];
  info.owner = this;
  info.is_static = is_static;
  info.for_scripts = for_scripts;
  // Adding to the vector can move earlier overloads, so the pointer is set anew with each one and
  // is good for the latest only.
  last_overload_ = &info.overloads.emplace_back(MethodInfo::Overload{invoker});
  if (pieces.size() > 1 && !pieces[1].empty())
    last_overload_->parameter_names = Split(pieces[1], ',');
}

void ClassInfo::AddProperty(std::string_view property, Invoker getter, Invoker setter,
                            bool is_static, bool stored) {
  properties.push_back({std::string(property), this, getter, setter, {}, is_static, stored});
  // Sends the next `Document` to this property instead of the method before it.
  last_overload_ = nullptr;
}

// The text is kept as a view, so its characters must live as long as the class record. Before
// anything has been added, the call has no effect.
void ClassInfo::Document(std::string_view text) {
  if (last_overload_) {
    last_overload_->doc = text;
  } else if (!properties.empty()) {
    properties.back().doc = text;
  }
}

// Needs a method as the latest addition, because the pointer is null after a property.
void ClassInfo::RequireExactCount() { last_overload_->exact_count = true; }

std::string detail::VariadicName() { return "..."; }

Variadic detail::ArgumentsFrom(Arguments arguments, size_t first) {
  // The start is clamped to the end: with two arguments and `first` at 3, the result is empty.
  return {{arguments.begin() + std::min(first, arguments.size()), arguments.end()}};
}

void detail::ReturnSeveral(Invocation& call, std::vector<Value> results) {
  call.result_count = int(results.size());
  // A single result is passed as it is. None or several become a table, and `result_count` tells
  // an empty table from a real result.
  call.result = results.size() == 1 ? results.front() : Value::OfTable({std::move(results)});
}

}  // namespace skiff
