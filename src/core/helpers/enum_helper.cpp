#include "core/helpers/enum_helper.h"

#include <algorithm>

#include "core/log/game_debug.h"

namespace skiff {
namespace {

std::vector<int64_t> AscendingValues(const ClassInfo& type) {
  std::vector<int64_t> values;
  for (const auto& [name, value] : type.constants) values.push_back(int64_t(value.number()));
  std::sort(values.begin(), values.end());
  return values;
}

}  // namespace

std::string EnumHelper::detail::NameOf(const ClassInfo& type, int64_t value) {
  for (const auto& [name, member] : type.constants) {
    if (int64_t(member.number()) == value) return name;
  }
  return std::to_string(value);
}

int64_t EnumHelper::detail::ValueAt(const ClassInfo& type, int index) {
  return AscendingValues(type).at(index);
}

int IntEnumHelper::getIndex(const ClassInfo& enumType, int64_t value) {
  std::vector<int64_t> values = AscendingValues(enumType);
  auto found = std::find(values.begin(), values.end(), value);
  if (found != values.end()) return int(found - values.begin());
  GameDebug::Log("bug, not all enumeration is collected " + enumType.name);
  return -1;
}

}  // namespace skiff
