// How each kind of `Value` is read from the Lua stack and pushed onto it.

#include <limits>

#include "script/binding/binding.h"
#include "script/binding/class_tables.h"

namespace skiff {
namespace {

using Kind = Value::Kind;

constexpr int kDeepestTable = 64;

class LuaFunction : public Callable {
 public:
  LuaFunction(Binding& binding, lua_State* lua, int index)
      : binding_(binding.weak_from_this()),
        dropped_(binding.dropped),
        identity_(lua_topointer(lua, index)) {
    lua_pushvalue(lua, index);
    reference_ = luaL_ref(lua, LUA_REGISTRYINDEX);
    ++binding.function_count;
  }

  ~LuaFunction() override {
    std::lock_guard lock(dropped_->mutex);
    dropped_->references.push_back(reference_);
  }

  Value Call(Arguments arguments) override {
    Value result;
    std::shared_ptr<Binding> binding = binding_.lock();
    if (!binding || !binding->owner) return result;
    binding->Enter([&](lua_State* lua) {
      Push(lua);
      for (const Value& argument : arguments) binding->Push(lua, argument);
      lua_call(lua, int(arguments.size()), 1);
      result = binding->Read(lua, 1);
    });
    return result;
  }

  const void* identity() const override { return identity_; }

  bool BelongsTo(const Binding& binding) const { return dropped_ == binding.dropped; }
  void Push(lua_State* lua) const { lua_rawgeti(lua, LUA_REGISTRYINDEX, reference_); }

 private:
  std::weak_ptr<Binding> binding_;
  std::shared_ptr<Binding::Dropped> dropped_;
  const void* identity_;
  int reference_;
};

// Keeps a C++ function alive as the upvalue of the Lua function that calls it.
struct HeldFunction : Shared {
  std::shared_ptr<Callable> function;
};

int CallHeldFunction(lua_State* lua) {
  auto& binding = *static_cast<Binding*>(lua_touserdata(lua, lua_upvalueindex(1)));
  auto body = [&] {
    std::vector<Value> arguments;
    for (int i = 1; i <= lua_gettop(lua); ++i) arguments.push_back(binding.Read(lua, i));
    Value held = binding.Read(lua, lua_upvalueindex(2));
    binding.Push(lua, FromValue<HeldFunction>(held).function->Call(arguments));
    return 1;
  };
  return binding.Serve(lua, body, [] { return std::string("callback"); });
}

// Under which number an object's box is found: generations count up, addresses down.
lua_Number KeyOf(const Value& value) {
  if (Object* object = value.object()) return object->handle().generation;
  return -lua_Number(reinterpret_cast<uintptr_t>(value.instance()));
}

Value ReadVector(lua_State* lua, int index, const ValueType& type) {
  Vector4 parts(0);
  for (int i = 0; i < type.count; ++i) {
    lua_pushstring(lua, type.keys[i]);
    lua_rawget(lua, index);
    parts[i] = lua_type(lua, -1) == LUA_TNUMBER ? float(lua_tonumber(lua, -1))
                                                : std::numeric_limits<float>::quiet_NaN();
    lua_pop(lua, 1);
  }
  return Value::OfVector(type.kind, parts);
}

void PushVector(lua_State* lua, Vector4 parts, const ValueType& type) {
  lua_createtable(lua, 0, type.count);
  for (int i = 0; i < type.count; ++i) {
    lua_pushnumber(lua, parts[i]);
    lua_setfield(lua, -2, type.keys[i]);
  }
  lua_rawgeti(lua, LUA_REGISTRYINDEX, type.metatable);
  lua_setmetatable(lua, -2);
}

}  // namespace

// Each table is copied once, however often it is reached.
struct Binding::TableCopies {
  std::unordered_map<const void*, Value> by_address;
  int depth = 0;
};

Value Binding::ReadAny(lua_State* lua, int index, TableCopies* copies) {
  switch (lua_type(lua, index)) {
    case LUA_TNONE:
    case LUA_TNIL:
      return {};
    case LUA_TBOOLEAN:
      return Value::OfBool(lua_toboolean(lua, index));
    case LUA_TNUMBER:
      return Value::OfNumber(lua_tonumber(lua, index));
    case LUA_TSTRING: {
      size_t size;
      const char* bytes = lua_tolstring(lua, index, &size);
      return Value::OfText({bytes, size});
    }
    case LUA_TFUNCTION:
      return Value::OfFunction(std::make_shared<LuaFunction>(*this, lua, index));
    case LUA_TTABLE: {
      if (index < 0) index += lua_gettop(lua) + 1;
      if (const ValueType* type = classes_->ValueTypeAt(lua, index))
        return ReadVector(lua, index, *type);
      if (const ClassInfo* type = classes_->ClassAt(lua, index)) return Value::OfClass(type);
      TableCopies own;
      return ReadTable(lua, index, copies ? *copies : own);
    }
    default:
      Box* box = Box::At(lua, index);
      if (!box) return Value::OfForeign();
      return box->shared ? Value::OfShared(box->shared) : Value::OfHandle(box->handle);
  }
}

Value Binding::ReadTable(lua_State* lua, int index, TableCopies& copies) {
  auto [entry, is_new] = copies.by_address.emplace(lua_topointer(lua, index), Value::OfForeign());
  Value& copy = entry->second;
  if (!is_new || copies.depth == kDeepestTable) return copy;
  luaL_checkstack(lua, 4, nullptr);
  ++copies.depth;

  Table table;
  for (int i = 1; lua_rawgeti(lua, index, i), !lua_isnil(lua, -1); ++i, lua_pop(lua, 1)) {
    table.items.push_back(ReadAny(lua, -1, &copies));
  }
  // The nil that ended the items is the first key.
  for (; lua_next(lua, index); lua_pop(lua, 1)) {
    Value key = ReadAny(lua, -2, &copies);
    bool is_item = key.is(Kind::Number) && key.number() >= 1 &&
                   key.number() <= double(table.items.size()) &&
                   key.number() == ToInt(key.number());
    if (!is_item) table.fields.emplace_back(std::move(key), ReadAny(lua, -1, &copies));
  }

  --copies.depth;
  return copy = Value::OfTable(std::move(table));
}

void Binding::PushAny(lua_State* lua, const Value& value) {
  luaL_checkstack(lua, 8, nullptr);
  if (value.is_vector()) return PushVector(lua, value.parts(), classes_->ValueTypeOf(value.kind()));
  if (value.instance()) return PushBox(lua, value);

  switch (value.kind()) {
    case Kind::Bool:
      return lua_pushboolean(lua, value.flag());
    case Kind::Text:
      return lua_pushlstring(lua, value.text().data(), value.text().size());
    case Kind::Function:
      return PushFunction(lua, value.function());
    case Kind::Class:
      return classes_->PushClass(lua, value.type());
    case Kind::Table: {
      const Table& table = value.table();
      lua_createtable(lua, int(table.items.size()), int(table.fields.size()));
      for (size_t i = 0; i < table.items.size(); ++i) {
        Push(lua, table.items[i]);
        lua_rawseti(lua, -2, int(i + 1));
      }
      for (const auto& [key, item] : table.fields) {
        Push(lua, key);
        Push(lua, item);
        lua_isnil(lua, -2) ? lua_pop(lua, 2) : lua_rawset(lua, -3);
      }
      return;
    }
    default:
      return lua_pushnil(lua);
  }
}

void Binding::PushBox(lua_State* lua, const Value& value) {
  // Read before anything is allocated: a collection may run a script that destroys the object.
  lua_Number key = KeyOf(value);
  Reflected* instance = value.instance();
  Handle handle = value.object() ? value.object()->handle() : Handle();

  lua_rawgeti(lua, LUA_REGISTRYINDEX, boxes_);
  lua_pushnumber(lua, key);
  lua_rawget(lua, -2);
  if (lua_isnil(lua, -1)) {
    lua_pop(lua, 1);
    const ClassInfo& type = instance->Class();
    classes_->PushMetatable(lua, type);
    new (lua_newuserdata(lua, sizeof(Box)))
        Box{.handle = handle,
            .type = &type,
            .shared = value.is(Kind::Shared) ? value.shared() : nullptr};
    ++box_count;
    lua_insert(lua, -2);
    lua_setmetatable(lua, -2);
    lua_pushnumber(lua, key);
    lua_pushvalue(lua, -2);
    lua_rawset(lua, -4);
  }
  lua_remove(lua, -2);
}

void Binding::PushFunction(lua_State* lua, const std::shared_ptr<Callable>& function) {
  auto* own = dynamic_cast<LuaFunction*>(function.get());
  if (own && own->BelongsTo(*this)) return own->Push(lua);
  auto held = std::make_shared<HeldFunction>();
  held->function = function;
  lua_pushlightuserdata(lua, this);
  PushBox(lua, ToValue(held));
  lua_pushcclosure(lua, CallHeldFunction, 2);
}

void Binding::Release(lua_State* lua, const Value& value) {
  if (!value.instance()) return;
  lua_rawgeti(lua, LUA_REGISTRYINDEX, boxes_);
  lua_pushnumber(lua, KeyOf(value));
  lua_rawget(lua, -2);
  if (Box* box = Box::At(lua, -1)) {
    box->handle = {};
    box->shared = nullptr;
  }
  lua_pushnumber(lua, KeyOf(value));
  lua_pushnil(lua);
  lua_rawset(lua, -4);
  lua_pop(lua, 2);
}

}  // namespace skiff
