// Between C++ types and `Value`. These types convert, in a described method or property and
// wherever else `ToValue` and `FromValue` are called:
//
//   bool, integers, float, double    a float must be finite; an integer is truncated, and must fit
//   enumerations                     a number; when described, only its members, also by name
//   std::string, std::string_view    any bytes
//   vectors, Color, Rect             also a table of their parts; a colour also "#RRGGBB[AA]"
//   T&                               a live `Object` or a `Shared`; a scene object stands for its
//                                    component, and a component for its scene object
//   T*, Ref<T>, std::shared_ptr<T>   the same, or nil; a shared record also a table of properties
//   const ClassInfo&                 a class, or its name
//   std::optional<T>                 a `T` or nil
//   std::vector<T>, std::map<K, V>   a table
//   Callback, std::function          a function or nil (callback.h)
//   Value, Table                     as they are
//
// Specialise `Converter` for a further type.
#pragma once

#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

#include "engine/reflect/value.h"

namespace skiff {

// A value that is not of the type wanted. Whoever knows which argument it was adds that.
struct TypeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowTypeError(std::string_view expected, const Value& got);

// Each specialisation has `From(const Value&)`, `To(...)` and `Name()`, the type as the script
// reference writes it.
template <class T>
struct Converter;

template <class T>
using ConverterFor = Converter<std::remove_cv_t<std::decay_t<T>>>;

template <class T>
Value ToValue(T&& value) {
  return ConverterFor<T>::To(std::forward<T>(value));
}

// Throws `TypeError`.
template <class T>
decltype(auto) FromValue(const Value& value) {
  return ConverterFor<T>::From(value);
}

namespace detail {
int64_t IntegerFrom(const Value& value, double lowest, double beyond);
int64_t EnumFrom(const Value& value, const std::type_info& type, double lowest, double beyond);
float FloatFrom(const Value& value);
Vector4 VectorFrom(const Value& value, Value::Kind kind);
// These give an instance of `type`; `cast` is the `dynamic_cast` to it.
using Cast = void* (*)(Reflected*);
void* InstanceFrom(const Value& value, const std::type_info& type, Cast cast);
std::shared_ptr<Shared> RecordFrom(const Table& properties, const std::type_info& type);
Value InstanceToValue(const Reflected* instance);
std::string DescribedName(const std::type_info& type, std::string_view fallback);
}  // namespace detail

template <>
struct Converter<Value> {
  static const Value& From(const Value& value) { return value; }
  static Value To(Value value) { return value; }
  static std::string Name() { return "any"; }
};

template <>
struct Converter<Table> {
  static const Table& From(const Value& value) {
    if (!value.is(Value::Kind::Table)) ThrowTypeError("table", value);
    return value.table();
  }
  static Value To(Table table) { return Value::OfTable(std::move(table)); }
  static std::string Name() { return "table"; }
};

template <>
struct Converter<std::nullptr_t> {
  static Value To(std::nullptr_t) { return {}; }
};

template <>
struct Converter<bool> {
  static bool From(const Value& value) {
    if (!value.is(Value::Kind::Bool)) ThrowTypeError("boolean", value);
    return value.flag();
  }
  static Value To(bool flag) { return Value::OfBool(flag); }
  static std::string Name() { return "boolean"; }
};

template <std::integral T>
struct Converter<T> {
  static constexpr double kLowest = double(std::numeric_limits<T>::min());
  static constexpr double kBeyond = double(std::numeric_limits<T>::max()) + 1;

  static T From(const Value& value) { return T(detail::IntegerFrom(value, kLowest, kBeyond)); }
  static Value To(T number) { return Value::OfNumber(double(number)); }
  static std::string Name() { return "integer"; }
};

template <>
struct Converter<float> {
  static float From(const Value& value) { return detail::FloatFrom(value); }
  static Value To(float number) { return Value::OfNumber(number); }
  static std::string Name() { return "number"; }
};

template <>
struct Converter<double> {
  static double From(const Value& value) {
    if (!value.is(Value::Kind::Number)) ThrowTypeError("number", value);
    return value.number();
  }
  static Value To(double number) { return Value::OfNumber(number); }
  static std::string Name() { return "number"; }
};

template <class T>
requires std::is_enum_v<T>
struct Converter<T> {
  using Number = Converter<std::underlying_type_t<T>>;

  static T From(const Value& value) {
    return T(detail::EnumFrom(value, typeid(T), Number::kLowest, Number::kBeyond));
  }
  static Value To(T member) { return Number::To(std::underlying_type_t<T>(member)); }
  static std::string Name() { return detail::DescribedName(typeid(T), "integer"); }
};

template <>
struct Converter<std::string> {
  static const std::string& From(const Value& value) {
    if (!value.is(Value::Kind::Text)) ThrowTypeError("string", value);
    return value.text();
  }
  static Value To(std::string text) { return Value::OfText(std::move(text)); }
  static std::string Name() { return "string"; }
};

template <>
struct Converter<std::string_view> : Converter<std::string> {
  static Value To(std::string_view text) { return Value::OfText(std::string(text)); }
};

template <>
struct Converter<const char*> : Converter<std::string_view> {};

template <>
struct Converter<Vector2> {
  static Vector2 From(const Value& value);
  static Value To(Vector2 vector);
  static std::string Name() { return "Vector2"; }
};

template <>
struct Converter<Vector3> {
  static Vector3 From(const Value& value);
  static Value To(Vector3 vector);
  static std::string Name() { return "Vector3"; }
};

template <>
struct Converter<Vector4> {
  static Vector4 From(const Value& value);
  static Value To(Vector4 vector);
  static std::string Name() { return "Vector4"; }
};

template <>
struct Converter<Quaternion> {
  static Quaternion From(const Value& value);
  static Value To(Quaternion rotation);
  static std::string Name() { return "Quaternion"; }
};

template <>
struct Converter<Color> {
  static Color From(const Value& value);
  static Value To(Color color);
  static std::string Name() { return "Color"; }
};

template <>
struct Converter<Rect> {
  static Rect From(const Value& value);
  static Value To(Rect rect);
  static std::string Name() { return "Rect"; }
};

template <>
struct Converter<ClassInfo> {
  static const ClassInfo& From(const Value& value);
  static Value To(const ClassInfo& type) { return Value::OfClass(&type); }
  static std::string Name() { return "table|string"; }
};

template <std::derived_from<Reflected> T>
struct Converter<T> {
  static T& From(const Value& value) {
    detail::Cast cast = [](Reflected* instance) -> void* { return dynamic_cast<T*>(instance); };
    return *static_cast<T*>(detail::InstanceFrom(value, typeid(T), cast));
  }
  static Value To(const T& instance) { return detail::InstanceToValue(&instance); }
  static std::string Name() { return detail::DescribedName(typeid(T), "userdata"); }
};

template <class T>
struct Converter<T*> {
  static T* From(const Value& value) { return value.is_nil() ? nullptr : &FromValue<T>(value); }
  static Value To(const T* instance) { return instance ? ToValue(*instance) : Value(); }
  static std::string Name() { return ConverterFor<T>::Name() + "?"; }
};

template <class T>
struct Converter<Ref<T>> : Converter<T*> {};

template <class T>
struct Converter<std::shared_ptr<T>> : Converter<T*> {
  static std::shared_ptr<T> From(const Value& value) {
    if (value.is_nil()) return nullptr;
    return std::static_pointer_cast<T>(value.is(Value::Kind::Table)
                                           ? detail::RecordFrom(value.table(), typeid(T))
                                           : FromValue<T>(value).shared_from_this());
  }
  static Value To(std::shared_ptr<T> shared) { return Value::OfShared(std::move(shared)); }
};

template <class T>
struct Converter<std::optional<T>> {
  static std::optional<T> From(const Value& value) {
    if (value.is_nil()) return std::nullopt;
    return FromValue<T>(value);
  }
  static Value To(const std::optional<T>& value) { return value ? ToValue(*value) : Value(); }
  static std::string Name() { return Converter<T>::Name() + "?"; }
};

template <class T>
struct Converter<std::vector<T>> {
  static std::vector<T> From(const Value& value) {
    std::vector<T> list;
    for (const Value& item : FromValue<Table>(value).items) list.push_back(FromValue<T>(item));
    return list;
  }
  static Value To(const std::vector<T>& list) {
    Table table;
    table.items.reserve(list.size());
    for (const T& item : list) table.items.push_back(ToValue(item));
    return Value::OfTable(std::move(table));
  }
  static std::string Name() {
    std::string item = Converter<T>::Name();
    if (item.ends_with('?')) item.pop_back();
    return item + "[]";
  }
};

template <class K, class V, class Less>
struct Converter<std::map<K, V, Less>> {
  static std::map<K, V, Less> From(const Value& value) {
    std::map<K, V, Less> map;
    const Table& table = FromValue<Table>(value);
    for (size_t i = 0; i < table.items.size(); ++i) {
      map.emplace(FromValue<K>(ToValue(i + 1)), FromValue<V>(table.items[i]));
    }
    for (const auto& [key, item] : table.fields) map.emplace(FromValue<K>(key), FromValue<V>(item));
    return map;
  }
  static Value To(const std::map<K, V, Less>& map) {
    Table table;
    for (const auto& [key, item] : map) table.fields.emplace_back(ToValue(key), ToValue(item));
    return Value::OfTable(std::move(table));
  }
  static std::string Name() {
    return "table<" + Converter<K>::Name() + ", " + Converter<V>::Name() + ">";
  }
};

}  // namespace skiff
