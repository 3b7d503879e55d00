/*
 * Publishes the reflected classes to Lua. `Install` runs the prelude, notes the value types and
 * makes a table for each class, while the metatables for instances are built when first asked for.
 * A bound method or property is a C closure with a `Member` as its upvalue; a call finds its
 * description there, then checks the object, reads the arguments and pushes the results inside
 * `Binding::Serve`. The tables are kept by registry reference, and class tables and value types
 * are recognised again by address.
 */
#include "script/binding/class_tables.h"

#include <fmt/core.h>

#include "script/binding/prelude.h"

namespace skiff {
namespace {

using Kind = Value::Kind;
using Member = ClassTables::Member;

const Member& OwnMember(lua_State* lua) {
  return *static_cast<const Member*>(lua_touserdata(lua, lua_upvalueindex(1)));
}

[[noreturn]] void ThrowBadSelf(Binding& binding, lua_State* lua, const ClassInfo& type) {
  throw TypeError(fmt::format("bad self: {} expected, got {}{}", type.name,
                              binding.Read(lua, 1).TypeName(),
                              Box::At(lua, 1) ? "" : " (methods are called with ':')"));
}

// The first argument. A shared object is held, since the call may release the scripts' share.
class Self {
 public:
  Self(Binding& binding, lua_State* lua, const ClassInfo& type, bool is_static) {
    if (is_static) return;
    Box* box = Box::At(lua, 1);
    // A box without an instance fails in the same way as one of the wrong type.
    instance = box && (box->type == &type || box->type->IsA(type)) ? box->instance() : nullptr;
    if (!instance) ThrowBadSelf(binding, lua, type);
    if (box->shared) held_ = box->shared;
  }

  Reflected* instance = nullptr;

 private:
  std::shared_ptr<Shared> held_;
};

// The stack from `first` up. The usual few arguments cost no allocation.
class ArgumentList {
 public:
  ArgumentList() {}
  // `count_` is raised only after a value has been built, so this destroys just those, even when a
  // later `Read` throws.
  ~ArgumentList() { std::destroy_n(few_, count_); }

  Arguments Read(Binding& binding, lua_State* lua, int first) {
    // A method called with three arguments after its object has 4 values on the stack, so from 2
    // up there are 3.
    int count = lua_gettop(lua) - first + 1;
    if (count > kFew) {
      for (int i = 0; i < count; ++i) many_.push_back(binding.Read(lua, first + i));
      return many_;
    }
    for (; count_ < count; ++count_) new (few_ + count_) Value(binding.Read(lua, first + count_));
    return {few_, size_t(count_)};
  }

 private:
  static constexpr int kFew = 8;

  union {
    Value few_[kFew];
  };
  int count_ = 0;
  std::vector<Value> many_;
};

[[gnu::flatten]] int CallMethod(lua_State* lua) {
  const Member& member = OwnMember(lua);
  Binding& binding = *member.binding;
  const MethodInfo& method = *member.method;
  auto body = [&] {
    Self self(binding, lua, *method.owner, method.is_static);
    ArgumentList arguments;
    Invocation call{self.instance, arguments.Read(binding, lua, method.is_static ? 1 : 2)};
    method.Invoke(call);
    if (call.result_count == 1) {
      binding.Push(lua, call.result);
    } else if (call.result_count > 1) {
      luaL_checkstack(lua, call.result_count, nullptr);
      // Several results come back as one table, whose items become separate Lua values.
      for (const Value& result : call.result.table().items) binding.Push(lua, result);
    }
    return call.result_count;
  };
  return binding.Serve(lua, body, [&] { return method.owner->name + "." + method.name; });
}

// A getter is called with the object or class table, a setter with that and the value.
template <bool kSet>
int AccessProperty(lua_State* lua) {
  const Member& member = OwnMember(lua);
  Binding& binding = *member.binding;
  const PropertyInfo& property = *member.property;
  auto body = [&] {
    Self self(binding, lua, *property.owner, property.is_static);
    if (kSet) {
      // The value is at 2 for a static property as well, since the class table still comes first.
      property.Set(self.instance, binding.Read(lua, 2));
      return 0;
    }
    binding.Push(lua, property.Get(self.instance));
    return 1;
  };
  return binding.Serve(lua, body, [&] { return property.owner->name + "." + property.name; });
}

int CollectBox(lua_State* lua) {
  Box* box = Box::At(lua, 1);
  if (!box) return 0;
  // Without the mark `Box::At` no longer accepts it, so a second run neither uses the box nor
  // lowers the count again. The share is let go by hand because Lua frees userdata without running
  // a C++ destructor.
  box->mark = 0;
  box->shared = nullptr;
  --OwnMember(lua).binding->box_count;
  return 0;
}

int BoxToString(lua_State* lua) {
  // Pads with nil when there is no argument, so that index 1 exists.
  lua_settop(lua, 1);
  lua_pushstring(lua, OwnMember(lua).binding->Read(lua, 1).ToString().c_str());
  return 1;
}

// A static without parameters means the same with "." and with ":", so it takes either.
bool AnswersOnInstances(const MethodInfo& method) {
  // Needs at least one overload. With parameters, `object:Name(1)` would hand over the object as
  // the first of them, so such a static stays off instances.
  const MethodInfo::Overload& first = method.overloads.front();
  return !method.is_static ||
         (method.overloads.size() == 1 && first.invoker.parameter_count() == 0);
}

int Reference(lua_State* lua) { return luaL_ref(lua, LUA_REGISTRYINDEX); }

}  // namespace

// The order must follow `Value::Kind` from `Vector2` on, since `ValueTypeOf` uses the distance
// from it as the index: a distance of 2 gives `Vector4`.
ClassTables::ClassTables(Binding& binding)
    : binding_(binding),
      value_types_{{{Kind::Vector2, "Vector2", 2, {"x", "y"}},
                    {Kind::Vector3, "Vector3", 3, {"x", "y", "z"}},
                    {Kind::Vector4, "Vector4", 4, {"x", "y", "z", "w"}},
                    {Kind::Quaternion, "Quaternion", 4, {"x", "y", "z", "w"}},
                    {Kind::Color, "Color", 4, {"r", "g", "b", "a"}},
                    {Kind::Rect, "Rect", 4, {"x", "y", "width", "height"}}}} {}

void ClassTables::Install(lua_State* lua) {
  RunPrelude(lua);
  // The prelude leaves the metatable maker on top of the class maker, and each `Reference` pops
  // one.
  make_metatable_ = Reference(lua);
  make_class_ = Reference(lua);

  for (ValueType& type : value_types_) {
    lua_getglobal(lua, type.name);
    type.address = lua_topointer(lua, -1);
    type.metatable = Reference(lua);
  }
  for (const ClassInfo* type : ClassInfo::All()) MakeClassTable(lua, *type);
}

void ClassTables::MakeClassTable(lua_State* lua, const ClassInfo& type) {
  lua_rawgeti(lua, LUA_REGISTRYINDEX, make_class_);
  lua_pushstring(lua, type.name.c_str());
  PushMembers(lua, type, false);
  for (const auto& [name, value] : type.constants) {
    binding_.Push(lua, value);
    // With the constant on top, -4 is the table of methods, below the getters and setters, so
    // constants share it with the static methods.
    lua_setfield(lua, -4, name.c_str());
  }
  lua_call(lua, 4, 1);
  classes_by_address_[lua_topointer(lua, -1)] = &type;
  class_tables_[&type] = Reference(lua);
}

void ClassTables::PushClass(lua_State* lua, const ClassInfo& type) {
  auto found = class_tables_.find(&type);
  // The registry has nothing under `LUA_REFNIL`, so an unknown class gives nil.
  lua_rawgeti(lua, LUA_REGISTRYINDEX, found == class_tables_.end() ? LUA_REFNIL : found->second);
}

void ClassTables::PushMetatable(lua_State* lua, const ClassInfo& type) {
  if (!metatables_.contains(&type)) {
    luaL_checkstack(lua, 12, nullptr);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, make_metatable_);
    lua_pushstring(lua, type.name.c_str());
    PushMembers(lua, type, true);
    PushFunction(lua, CollectBox, {&binding_});
    PushFunction(lua, BoxToString, {&binding_});
    lua_call(lua, 6, 1);
    metatables_[&type] = Reference(lua);
  }
  lua_rawgeti(lua, LUA_REGISTRYINDEX, metatables_[&type]);
}

void ClassTables::PushMembers(lua_State* lua, const ClassInfo& type, bool of_instances) {
  // A class's own members go in last, over any of its base's that have the same name.
  if (of_instances && type.base()) {
    // The recursion ends at the root class, which makes the three tables that the derived classes
    // then fill.
    PushMembers(lua, *type.base(), true);
  } else {
    for (int i = 0; i < 3; ++i) lua_newtable(lua);
  }

  for (const MethodInfo& method : type.methods) {
    if (!method.for_scripts || !(of_instances ? AnswersOnInstances(method) : method.is_static))
      continue;
    PushFunction(lua, CallMethod, {&binding_, &method});
    lua_setfield(lua, -4, method.name.c_str());
  }
  for (const PropertyInfo& property : type.properties) {
    // Static properties go to the class table only, the others to instances only.
    if (property.is_static == of_instances) continue;
    PushFunction(lua, AccessProperty<false>, {&binding_, nullptr, &property});
    lua_setfield(lua, -3, property.name.c_str());
    PushFunction(lua, AccessProperty<true>, {&binding_, nullptr, &property});
    lua_setfield(lua, -2, property.name.c_str());
  }
}

void ClassTables::PushFunction(lua_State* lua, lua_CFunction function, Member member) {
  // The closure keeps the address of its entry, and a deque does not move its entries when it
  // grows at the end, as a vector would.
  lua_pushlightuserdata(lua, &members_.emplace_back(member));
  lua_pushcclosure(lua, function, 1);
}

const ClassInfo* ClassTables::ClassAt(lua_State* lua, int index) const {
  auto found = classes_by_address_.find(lua_topointer(lua, index));
  return found == classes_by_address_.end() ? nullptr : found->second;
}

const ValueType* ClassTables::ValueTypeAt(lua_State* lua, int index) const {
  if (!lua_getmetatable(lua, index)) return nullptr;
  // The address is only compared, so it may be used after the pop.
  const void* address = lua_topointer(lua, -1);
  lua_pop(lua, 1);
  for (const ValueType& type : value_types_) {
    if (type.address == address) return &type;
  }
  return nullptr;
}

}  // namespace skiff
