// JSON text to a record and back, with failures going straight to the engine log, and a few helpers
// for loosely typed data.
#pragma once

#include <any>

#include "core/json/json_record.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/text.h"
#include "engine/reflect/value.h"

namespace skiff {

class ByteArray;

namespace JsHelper {

template <class T>
std::optional<T> ToObject(std::string_view json) {
  std::optional<T> record;
  Guarded([&] { record = FromJson<T>(json); });
  return record;
}

// Throws `FormatError`.
template <class T>
T ToCollection(std::string_view json) {
  return FromJson<T>(json);
}

using skiff::ToJson;

template <class T>
T Random(const std::vector<T>& list) {
  return list.empty() ? T{} : list[RandomIndex(list.size())];
}

inline bool IsInt(const std::any& value) { return value.type() == typeid(int32_t); }
inline bool IsFloat(const std::any& value) { return value.type() == typeid(float); }

inline std::string FromCharCode(char16_t code) { return EncodeUtf8(std::u32string(1, code)); }

inline Table ParseProtoObj(const ByteArray* /*bytes*/, bool /*compressed*/) { return {}; }
inline int GetDataObjectKey(const std::any& /*object*/) { return 0; }

}  // namespace JsHelper

}  // namespace skiff
