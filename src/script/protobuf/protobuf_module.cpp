#include "script/protobuf/protobuf_module.h"

#include <lua.hpp>
#include <new>
#include <optional>

#include "script/protobuf/message_table.h"

namespace skiff {
namespace {

constexpr char kSchemaKey[] = "skiff.protobuf";

// Empty once collected: a closing state may still run other finalisers that call the module.
using SchemaHolder = std::optional<Schema>;

BytesView StringArgument(lua_State* lua, int index) {
  luaL_checktype(lua, index, LUA_TSTRING);
  size_t length = 0;
  const char* bytes = lua_tolstring(lua, index, &length);
  return {bytes, length};
}

int Register(lua_State* lua, Schema& schema) {
  schema.Register(StringArgument(lua, 1));
  return 0;
}

int Encode(lua_State* lua, Schema& schema) {
  auto message = schema.New(std::string(StringArgument(lua, 1)));
  lua_settop(lua, 2);
  ReadMessage(lua, *message);
  Bytes bytes = Schema::Serialize(*message);
  lua_pushlstring(lua, bytes.data(), bytes.size());
  return 1;
}

int Decode(lua_State* lua, Schema& schema) {
  std::string type_name(StringArgument(lua, 1));
  PushMessage(lua, *schema.Parse(type_name, StringArgument(lua, 2)));
  return 1;
}

template <int (*function)(lua_State*, Schema&)>
int WithSchema(lua_State* lua) {
  auto& schema = *static_cast<SchemaHolder*>(lua_touserdata(lua, lua_upvalueindex(1)));
  if (!schema) return luaL_error(lua, "protobuf: the Lua state is closing");
  try {
    return function(lua, *schema);
  } catch (const std::exception& failure) {
    lua_settop(lua, 0);
    lua_pushstring(lua, failure.what());
  }
  return luaL_error(lua, "protobuf: %s", lua_tostring(lua, -1));
}

void PushSchema(lua_State* lua) {
  lua_getfield(lua, LUA_REGISTRYINDEX, kSchemaKey);
  if (!lua_isnil(lua, -1)) return;
  lua_pop(lua, 1);

  new (lua_newuserdata(lua, sizeof(SchemaHolder))) SchemaHolder(std::in_place);
  lua_newtable(lua);
  lua_pushcfunction(lua, [](lua_State* state) {
    static_cast<SchemaHolder*>(lua_touserdata(state, 1))->reset();
    return 0;
  });
  lua_setfield(lua, -2, "__gc");
  lua_setmetatable(lua, -2);
  lua_pushvalue(lua, -1);
  lua_setfield(lua, LUA_REGISTRYINDEX, kSchemaKey);
}

}  // namespace

int OpenProtobuf(lua_State* lua) {
  constexpr luaL_Reg kFunctions[] = {{"register", WithSchema<Register>},
                                     {"encode", WithSchema<Encode>},
                                     {"decode", WithSchema<Decode>},
                                     {}};
  lua_newtable(lua);
  PushSchema(lua);
  luaL_setfuncs(lua, kFunctions, 1);
  return 1;
}

}  // namespace skiff
