// Records to and from JSON by field name. A record names its fields once, for both directions:
//
//   struct ScriptInfo {
//     void MapJson(JsonFields& fields) { fields("name", name)("size", size); }
//
//     std::string name;
//     int64_t size = 0;
//   };
//
// A field is a bool, a number, an enumeration (as its number), a text or a record, or an optional,
// a vector or a map by text of those. Reading passes over unknown keys, leaves a missing or null
// field at its default, and fails on a value of another type. Any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace skiff {

class JsonFields;

// Any value that can be mapped, with its type put aside.
class JsonTarget {
 public:
  template <class T>
  requires(!std::is_same_v<std::remove_const_t<T>, JsonTarget>) JsonTarget(T& value);

 private:
  friend class JsonFields;

  void* value_;
  void (*map_)(JsonFields& at, void* value);
};

// One place in a document that is being read or written.
class JsonFields {
 public:
  // Throws `FormatError`, which names the field at fault.
  static void Read(std::string_view json, JsonTarget record);
  static std::string Write(JsonTarget record, bool indented);

  JsonFields& operator()(std::string_view name, JsonTarget field);

 private:
  friend class JsonTarget;

  JsonFields() = default;

  void Map(bool& flag);
  void Map(float& number);
  void Map(double& number);
  void Map(std::string& text);

  template <class T>
  void Map(std::optional<T>& value) {
    if (in_) value.emplace();
    if (value) Map(*value);
  }

  template <class T>
  void Map(std::vector<T>& list) {
    list.resize(BeginList(list.size()));
    for (size_t i = 0; i < list.size(); ++i) MapItem(i, list[i]);
  }

  template <class T>
  void Map(T& value) {
    if constexpr (std::is_enum_v<T>) {
      auto number = std::underlying_type_t<T>(value);
      Map(number);
      if (in_) value = T(number);
    } else if constexpr (std::is_integral_v<T>) {
      static_assert(std::is_signed_v<T> || sizeof(T) < sizeof(int64_t));
      using Limits = std::numeric_limits<T>;
      int64_t number = MapInteger(value, Limits::min(), Limits::max());
      if (in_) value = T(number);
    } else if constexpr (requires { typename T::mapped_type; }) {
      BeginObject();
      if (in_) {
        value.clear();
        ReadEntries([&](const std::string& key) { return JsonTarget(value[key]); });
      } else {
        for (auto& entry : value) (*this)(entry.first, entry.second);
      }
    } else {
      BeginObject();
      value.MapJson(*this);
    }
  }

  int64_t MapInteger(int64_t number, int64_t lowest, int64_t highest);
  size_t BeginList(size_t size);
  void MapItem(size_t index, JsonTarget item);
  void BeginObject();
  void ReadEntries(const std::function<JsonTarget(const std::string& key)>& entry);
  static void ReadMember(const nlohmann::json& json, std::string_view name, JsonTarget target);

  // One of the two is set.
  const nlohmann::json* in_ = nullptr;
  nlohmann::ordered_json* out_ = nullptr;
};

// Writing changes nothing, so a constant may pass for the same target.
template <class T>
requires(!std::is_same_v<std::remove_const_t<T>, JsonTarget>) JsonTarget::JsonTarget(T& value)
    : value_(const_cast<std::remove_const_t<T>*>(&value)), map_([](JsonFields& at, void* target) {
        at.Map(*static_cast<std::remove_const_t<T>*>(target));
      }) {}

// Throws `FormatError`.
template <class T>
T FromJson(std::string_view json) {
  T record{};
  JsonFields::Read(json, record);
  return record;
}

template <class T>
std::string ToJson(const T& record, bool indented = false) {
  return JsonFields::Write(record, indented);
}

}  // namespace skiff
