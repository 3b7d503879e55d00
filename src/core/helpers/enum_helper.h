// The names and positions of an enumeration's members, which are counted in ascending order of
// value. The enumeration must be described (`DescribeEnum`).
#pragma once

#include <string>

#include "engine/reflect/class_info.h"

namespace skiff {

namespace EnumHelper {

namespace detail {
std::string NameOf(const ClassInfo& type, int64_t value);
int64_t ValueAt(const ClassInfo& type, int index);
}  // namespace detail

template <class Result, class Enum>
Result GetEnumValue(Enum value) {
  return static_cast<Result>(value);
}

template <class Enum>
std::string GetEnumValueString(Enum value) {
  return std::to_string(int64_t(value));
}

// Its number when it has no name.
template <class Enum>
std::string GetEnumNameString(Enum value) {
  return detail::NameOf(ClassInfo::Of<Enum>(), int64_t(value));
}

// These two throw `std::out_of_range`.
template <class Enum>
Enum GetEnumByIndex(int index) {
  return Enum(detail::ValueAt(ClassInfo::Of<Enum>(), index));
}

template <class Enum, class Result>
Result GetEnumValueByIndex(int index) {
  return GetEnumValue<Result>(GetEnumByIndex<Enum>(index));
}

}  // namespace EnumHelper

namespace IntEnumHelper {

// A value without a name is logged and gives -1.
int getIndex(const ClassInfo& enumType, int64_t value);

}  // namespace IntEnumHelper

}  // namespace skiff
