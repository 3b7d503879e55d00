// The part of the binding layer that is written in Lua.
#pragma once

struct lua_State;

namespace skiff {

// Defines the value types, takes away what could crash the process, and leaves two functions on
// the stack: one that makes a class's table, and one that makes the metatable of its instances.
void RunPrelude(lua_State* lua);

}  // namespace skiff
