/*
 * Fills a protobuf message from the Lua table on top of the stack, going by the message's
 * descriptor. ReadFields walks a table and hands each value to ReadField, which parts maps and
 * lists from single fields; ReadValue converts by the field's C++ type and goes back to ReadFields
 * for a nested message. The value in hand travels on top of the Lua stack, not as an argument, so
 * each step has to leave the stack as it found it. A failure is thrown as FieldError, gains its
 * path on the way out and leaves ReadMessage as a FormatError.
 */
#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <lua.hpp>
#include <utility>

#include "engine/base/text.h"
#include "script/protobuf/message_table.h"

namespace skiff {
namespace {

using Field = pb::FieldDescriptor;

// What libprotobuf parses at most. It also ends a table that holds itself.
constexpr int kDeepestNesting = 100;
// Tables that share their parts can stand for far more than they take up.
constexpr size_t kMostMemory = 256 << 20;
// An estimate, not a measurement. A table of a type with 6 fields costs 16 * (4 + 6) = 160 before
// its values are counted.
constexpr size_t kMemoryOfValue = 16;

// The path grows at its front as the failure passes out through the tables.
struct FieldError {
  // A bad count in the third item of items starts with the path ".count", becomes "[3].count" in
  // ReadList and ".items[3].count" in ReadFields.
  std::string problem;
  std::string path;
};

// Each step reads the value on top of the stack and leaves it there.
class TableReader {
 public:
  explicit TableReader(lua_State* lua) : lua_(lua) {}

  void ReadFields(pb::Message& message) {
    const pb::Descriptor& type = *message.GetDescriptor();
    if (++depth_ > kDeepestNesting) throw FieldError{"the tables are nested too deeply"};
    // One level adds at most five slots before the next reserves its own: a key, a map, the map's
    // key and value, and a copy of that key.
    luaL_checkstack(lua_, 8, "nested messages");
    Expect(LUA_TTABLE);
    Spend(kMemoryOfValue * (4 + type.field_count()));
    for (lua_pushnil(lua_); lua_next(lua_, -2); lua_pop(lua_, 1)) {
      // lua_tolstring turns a number into text in place, and a changed key would confuse lua_next,
      // so the type is checked before TextAt touches the key.
      if (lua_type(lua_, -2) != LUA_TSTRING) throw FieldError{"a key is not a field name"};
      std::string name(TextAt(-2));
      const Field* field = type.FindFieldByName(name);
      if (!field) throw FieldError{"there is no field '" + name + "'"};
      try {
        ReadField(message, field);
      } catch (FieldError& error) {
        error.path.insert(0, "." + name);
        throw;
      }
    }
    // Skipped when something is thrown, which does no harm because ReadMessage drops the reader
    // then.
    --depth_;
  }

 private:
  void ReadField(pb::Message& message, const Field* field) {
    if (field->is_map()) return ReadMap(message, field);
    if (field->is_repeated()) return ReadList(message, field);
    const pb::OneofDescriptor* choice = field->real_containing_oneof();
    // lua_next promises no order, so letting the later field win would make the result a matter of
    // chance.
    if (choice && message.GetReflection()->HasOneof(message, choice)) {
      throw FieldError{"another field of '" + choice->name() + "' is set too"};
    }
    ReadValue(message, field);
  }

  void ReadList(pb::Message& message, const Field* field) {
    Expect(LUA_TTABLE);
    // Counting the keys makes a hole or a stray key show as a missing item.
    int count = 0;
    // With items at 1 and 3 the count is 2, so index 2 is read as nil and fails as "[2]". An empty
    // table adds nothing.
    for (lua_pushnil(lua_); lua_next(lua_, -2); lua_pop(lua_, 1)) ++count;
    for (int index = 1; index <= count; ++index) {
      lua_rawgeti(lua_, -1, index);
      try {
        ReadValue(message, field);
      } catch (FieldError& error) {
        error.path.insert(0, fmt::format("[{}]", index));
        throw;
      }
      lua_pop(lua_, 1);
    }
  }

  void ReadMap(pb::Message& message, const Field* field) {
    Expect(LUA_TTABLE);
    // Two values are popped, the copy of the key and the map's value, which leaves the original
    // key for lua_next.
    for (lua_pushnil(lua_); lua_next(lua_, -2); lua_pop(lua_, 2)) {
      pb::Message& entry = *message.GetReflection()->AddMessage(&message, field);
      const int key = lua_gettop(lua_) - 1;
      try {
        ReadValue(entry, field->message_type()->map_value());
        // The copy puts the key on top, where ReadValue looks, and keeps conversions away from the
        // key that lua_next needs.
        lua_pushvalue(lua_, key);
        ReadValue(entry, field->message_type()->map_key());
      } catch (FieldError& error) {
        // The loop is over by now, so TextAt may convert the original key. A boolean key is shown
        // as "[?]".
        error.path.insert(0, fmt::format("[{}]", lua_isstring(lua_, key) ? TextAt(key) : "?"));
        throw;
      }
    }
  }

  // Sets a single field, or adds to a repeated one.
  void ReadValue(pb::Message& message, const Field* field) {
    using R = pb::Reflection;
    // The value is converted before store runs, so a scalar that fails its checks is never set or
    // added.
    const R& reflection = *message.GetReflection();
    auto store = [&](auto set, auto add, auto value) {
      (reflection.*(field->is_repeated() ? add : set))(&message, field, std::move(value));
    };
    Spend(kMemoryOfValue);
    switch (field->cpp_type()) {
      case Field::CPPTYPE_INT32:
        return store(&R::SetInt32, &R::AddInt32, Integer<int32_t>());
      case Field::CPPTYPE_UINT32:
        return store(&R::SetUInt32, &R::AddUInt32, Integer<uint32_t>());
      case Field::CPPTYPE_INT64:
        return store(&R::SetInt64, &R::AddInt64, Integer<int64_t>());
      case Field::CPPTYPE_UINT64:
        return store(&R::SetUInt64, &R::AddUInt64, Integer<uint64_t>());
      case Field::CPPTYPE_FLOAT:
        return store(&R::SetFloat, &R::AddFloat, float(Number()));
      case Field::CPPTYPE_DOUBLE:
        return store(&R::SetDouble, &R::AddDouble, Number());
      case Field::CPPTYPE_BOOL:
        Expect(LUA_TBOOLEAN);
        return store(&R::SetBool, &R::AddBool, lua_toboolean(lua_, -1) != 0);
      case Field::CPPTYPE_ENUM:
        return store(&R::SetEnumValue, &R::AddEnumValue, Member(field));
      case Field::CPPTYPE_STRING:
        return store(&R::SetString, &R::AddString, Text(field));
      case Field::CPPTYPE_MESSAGE:
        // The submessage is made before its table is read, so even an empty table marks the field
        // as present.
        return ReadFields(field->is_repeated() ? *reflection.AddMessage(&message, field)
                                               : *reflection.MutableMessage(&message, field));
    }
  }

  double Number() {
    Expect(LUA_TNUMBER);
    return lua_tonumber(lua_, -1);
  }

  template <class T>
  T Integer() {
    constexpr bool kWide = sizeof(T) == 8;
    // Lua numbers that are doubles lose whole numbers beyond 2^53, so 64-bit fields take decimal
    // text as well. 32-bit fields do not.
    if (kWide && lua_type(lua_, -1) == LUA_TSTRING) return Decimal<T>(TextAt(-1));
    double number = Number();
    // NaN fails here too, since it equals nothing. Infinity passes and is stopped by the limit
    // below.
    if (number != std::trunc(number)) throw FieldError{fmt::format("{} is not whole", number)};
    bool exact = std::abs(number) <= double(kLargestExactInteger);
    if (kWide && !exact) throw FieldError{"a value beyond 2^53 must be given as decimal text"};
    // The exact test must come first, because casting a double beyond int64_t is undefined. For
    // int32_t, 3e9 is exact but fails in_range, while 1e300 never reaches the cast.
    if (!exact || !std::in_range<T>(int64_t(number))) {
      throw FieldError{fmt::format("{} is out of range", number)};
    }
    return T(number);
  }

  template <class T>
  static T Decimal(std::string_view text) {
    T value = 0;
    auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // from_chars stops at the first character that doesn't fit, so "12a" is caught by the end
    // check. Empty text, a leading space or a plus sign is an error.
    if (error != std::errc() || end != text.end()) {
      throw FieldError{fmt::format("'{}' is not a decimal number in range", text)};
    }
    return value;
  }

  int Member(const Field* field) {
    const pb::EnumDescriptor& type = *field->enum_type();
    // Text is looked up only as a name, so "3" does not mean the number 3.
    if (lua_type(lua_, -1) == LUA_TSTRING) {
      if (auto* member = type.FindValueByName(std::string(TextAt(-1)))) return member->number();
    } else {
      int number = Integer<int32_t>();
      // Proto3 enums are open and keep numbers without a name; in proto2 such a number is refused.
      if (InProto3(field) || type.FindValueByNumber(number)) return number;
    }
    throw FieldError{fmt::format("{} has no member '{}'", type.full_name(), TextAt(-1))};
  }

  std::string Text(const Field* field) {
    Expect(LUA_TSTRING);
    std::string_view text = TextAt(-1);
    Spend(text.size());
    // A proto3 reader would refuse the whole message.
    if (field->type() == Field::TYPE_STRING && InProto3(field) && ValidUtf8(text) != text) {
      throw FieldError{"the text is not UTF-8"};
    }
    return std::string(text);
  }

  static bool InProto3(const Field* field) {
    return field->file()->syntax() == pb::FileDescriptor::SYNTAX_PROTO3;
  }

  // The view points into Lua's own string and holds only while that value stays on the stack. A
  // number is converted in place.
  std::string_view TextAt(int index) {
    size_t length = 0;
    const char* text = lua_tolstring(lua_, index, &length);
    return {text, length};
  }

  // Compares exact types, without Lua's conversions: the text "5" is no number, and 5 is no text.
  void Expect(int type) {
    if (lua_type(lua_, -1) == type) return;
    throw FieldError{
        fmt::format("expected {}, got {}", lua_typename(lua_, type), luaL_typename(lua_, -1))};
  }

  void Spend(size_t memory) {
    // Nothing is given back, so a shared table is charged again on each visit.
    spent_ += memory;
    if (spent_ > kMostMemory) throw FieldError{"the message is too large"};
  }

  lua_State* lua_;
  int depth_ = 0;
  size_t spent_ = 0;
};

}  // namespace

// The message may be partly filled when this throws.
void ReadMessage(lua_State* lua, pb::Message& message) {
  try {
    TableReader(lua).ReadFields(message);
  } catch (const FieldError& error) {
    throw FormatError(message.GetTypeName() + error.path + ": " + error.problem);
  }
}

}  // namespace skiff
