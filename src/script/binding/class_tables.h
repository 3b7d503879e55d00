// Turns the class descriptions into what scripts see: a global table for each class, and a
// metatable for its instances.
#pragma once

#include <array>
#include <deque>
#include <unordered_map>

#include "script/binding/binding.h"

namespace skiff {

// Vectors, colours and the like are plain Lua tables, which the compiler can see through.
struct ValueType {
  Value::Kind kind;
  const char* name;
  int count;
  std::array<const char*, 4> keys;
  int metatable = LUA_NOREF;
  const void* address = nullptr;
};

class ClassTables {
 public:
  explicit ClassTables(Binding& binding);

  // Makes the global tables.
  void Install(lua_State* lua);

  void PushClass(lua_State* lua, const ClassInfo& type);
  void PushMetatable(lua_State* lua, const ClassInfo& type);

  // Null when the table at `index` is not one.
  const ClassInfo* ClassAt(lua_State* lua, int index) const;
  const ValueType* ValueTypeAt(lua_State* lua, int index) const;
  const ValueType& ValueTypeOf(Value::Kind kind) const {
    return value_types_[int(kind) - int(Value::Kind::Vector2)];
  }

  // What a bound function needs to know, as its one upvalue.
  struct Member {
    Binding* binding;
    const MethodInfo* method;
    const PropertyInfo* property;
  };

 private:
  void MakeClassTable(lua_State* lua, const ClassInfo& type);
  // Pushes tables of the methods, getters and setters of `type` itself, or of its instances.
  void PushMembers(lua_State* lua, const ClassInfo& type, bool of_instances);
  void PushFunction(lua_State* lua, lua_CFunction function, Member member);

  Binding& binding_;
  std::deque<Member> members_;
  std::array<ValueType, 6> value_types_;
  std::unordered_map<const void*, const ClassInfo*> classes_by_address_;

  // References into the registry.
  std::unordered_map<const ClassInfo*, int> class_tables_;
  std::unordered_map<const ClassInfo*, int> metatables_;
  int make_class_ = LUA_NOREF;
  int make_metatable_ = LUA_NOREF;
};

}  // namespace skiff
