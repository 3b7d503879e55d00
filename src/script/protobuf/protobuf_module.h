// The Lua module "protobuf.c":
//
//   protobuf.register(bytes)          takes a descriptor set from `protoc --include_imports -o`
//   protobuf.encode(typeName, table)  gives the message's bytes
//   protobuf.decode(typeName, bytes)  gives a table
//
// Nested, repeated and map fields are tables, enumerations go by name or number, and 64-bit values
// beyond 2^53 are decimal text. A field that did not arrive decodes as an empty table when it is
// repeated, as its default when it declares one or is a plain proto3 scalar, and as nil otherwise.
#pragma once

struct lua_State;

namespace skiff {

// The module's opener. Registered types belong to the Lua state, however often it is opened.
int OpenProtobuf(lua_State* lua);

}  // namespace skiff
