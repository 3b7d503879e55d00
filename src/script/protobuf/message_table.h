// Between protobuf messages and Lua tables.
#pragma once

#include <cstdint>

#include "script/protobuf/schema.h"

struct lua_State;

namespace skiff {

// Up to here a Lua number holds every integer.
inline constexpr int64_t kLargestExactInteger = int64_t(1) << 53;

// Fills `message` from the table on top of the stack. Throws `FormatError`, which names the field.
void ReadMessage(lua_State* lua, pb::Message& message);

void PushMessage(lua_State* lua, const pb::Message& message);

}  // namespace skiff
