#include <lua.hpp>
#include <utility>

#include "script/protobuf/message_table.h"

namespace skiff {
namespace {

using Field = pb::FieldDescriptor;

void PushText(lua_State* lua, const std::string& text) {
  lua_pushlstring(lua, text.data(), text.size());
}

template <class T>
void PushWideInteger(lua_State* lua, T value) {
  if (std::cmp_less(value, -kLargestExactInteger) ||
      std::cmp_greater(value, kLargestExactInteger)) {
    PushText(lua, std::to_string(value));
  } else {
    lua_pushnumber(lua, double(value));
  }
}

// A member that a newer peer added has only its number.
void PushMember(lua_State* lua, const pb::EnumDescriptor& type, int number) {
  if (const pb::EnumValueDescriptor* member = type.FindValueByNumber(number)) {
    PushText(lua, member->name());
  } else {
    lua_pushnumber(lua, number);
  }
}

// A single field's value, or a repeated one's item at `index`.
void PushValue(lua_State* lua, const pb::Message& message, const Field* field, int index = 0) {
  using R = pb::Reflection;
  const R& reflection = *message.GetReflection();
  auto fetch = [&](auto single, auto item) {
    return field->is_repeated() ? (reflection.*item)(message, field, index)
                                : (reflection.*single)(message, field);
  };
  switch (field->cpp_type()) {
    case Field::CPPTYPE_INT32:
      return lua_pushnumber(lua, fetch(&R::GetInt32, &R::GetRepeatedInt32));
    case Field::CPPTYPE_UINT32:
      return lua_pushnumber(lua, fetch(&R::GetUInt32, &R::GetRepeatedUInt32));
    case Field::CPPTYPE_INT64:
      return PushWideInteger(lua, fetch(&R::GetInt64, &R::GetRepeatedInt64));
    case Field::CPPTYPE_UINT64:
      return PushWideInteger(lua, fetch(&R::GetUInt64, &R::GetRepeatedUInt64));
    case Field::CPPTYPE_FLOAT:
      return lua_pushnumber(lua, fetch(&R::GetFloat, &R::GetRepeatedFloat));
    case Field::CPPTYPE_DOUBLE:
      return lua_pushnumber(lua, fetch(&R::GetDouble, &R::GetRepeatedDouble));
    case Field::CPPTYPE_BOOL:
      return lua_pushboolean(lua, fetch(&R::GetBool, &R::GetRepeatedBool));
    case Field::CPPTYPE_ENUM:
      return PushMember(lua, *field->enum_type(),
                        fetch(&R::GetEnumValue, &R::GetRepeatedEnumValue));
    case Field::CPPTYPE_STRING:
      return PushText(lua, fetch(&R::GetString, &R::GetRepeatedString));
    case Field::CPPTYPE_MESSAGE:
      return PushMessage(lua, field->is_repeated()
                                  ? reflection.GetRepeatedMessage(message, field, index)
                                  : reflection.GetMessage(message, field));
  }
}

void PushList(lua_State* lua, const pb::Message& message, const Field* field) {
  int count = message.GetReflection()->FieldSize(message, field);
  lua_createtable(lua, count, 0);
  for (int index = 0; index < count; ++index) {
    PushValue(lua, message, field, index);
    lua_rawseti(lua, -2, index + 1);
  }
}

void PushMap(lua_State* lua, const pb::Message& message, const Field* field) {
  int count = message.GetReflection()->FieldSize(message, field);
  lua_createtable(lua, 0, count);
  for (int index = 0; index < count; ++index) {
    const pb::Message& entry = message.GetReflection()->GetRepeatedMessage(message, field, index);
    PushValue(lua, entry, field->message_type()->map_key());
    PushValue(lua, entry, field->message_type()->map_value());
    lua_rawset(lua, -3);
  }
}

bool HasValue(const pb::Message& message, const Field* field) {
  return !field->has_presence() || message.GetReflection()->HasField(message, field) ||
         (field->has_default_value() && !field->containing_oneof());
}

}  // namespace

void PushMessage(lua_State* lua, const pb::Message& message) {
  const pb::Descriptor& type = *message.GetDescriptor();
  luaL_checkstack(lua, 8, "nested messages");
  lua_createtable(lua, 0, type.field_count());
  for (int i = 0; i < type.field_count(); ++i) {
    const Field* field = type.field(i);
    if (!HasValue(message, field)) continue;
    PushText(lua, field->name());
    if (field->is_map()) {
      PushMap(lua, message, field);
    } else if (field->is_repeated()) {
      PushList(lua, message, field);
    } else {
      PushValue(lua, message, field);
    }
    lua_rawset(lua, -3);
  }
}

}  // namespace skiff
