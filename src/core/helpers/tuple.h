// Records of two to four values, compared member by member. An empty optional is a member that is
// none. `Tuple<>::Create` works out the types.
#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <tuple>

#include "engine/base/type_name.h"

namespace skiff {

template <class... T>
struct Tuple;

template <class T1, class T2>
struct Tuple<T1, T2> {
  bool operator==(const Tuple&) const = default;
  auto members() const { return std::tie(p1, p2); }

  T1 p1{};
  T2 p2{};
};

template <class T1, class T2, class T3>
struct Tuple<T1, T2, T3> {
  bool operator==(const Tuple&) const = default;
  auto members() const { return std::tie(p1, p2, p3); }

  T1 p1{};
  T2 p2{};
  T3 p3{};
};

template <class T1, class T2, class T3, class T4>
struct Tuple<T1, T2, T3, T4> {
  bool operator==(const Tuple&) const = default;
  auto members() const { return std::tie(p1, p2, p3, p4); }

  T1 p1{};
  T2 p2{};
  T3 p3{};
  T4 p4{};
};

template <>
struct Tuple<> {
  template <class... T>
  static Tuple<T...> Create() {
    return {};
  }
  template <class First, class... Rest>
  static Tuple<First, Rest...> Create(First first, Rest... rest) {
    return {std::move(first), std::move(rest)...};
  }
};

namespace detail {

struct TupleMember {
  template <class T>
  TupleMember(const T& value) : hash(int(std::hash<T>()(value))), text(fmt::to_string(value)) {}
  template <class T>
  TupleMember(const std::optional<T>& value) {
    if (value) *this = TupleMember(*value);
  }

  std::optional<int> hash;
  std::string text;
};

}  // namespace detail

// The bits that the hashes of the members that are set have in common; 0 when none of the first
// three is set.
template <class... T>
int GetHashCode(const Tuple<T...>& tuple) {
  int hash = ~0;
  int position = 0;
  bool counts = false;
  auto fold = [&](const detail::TupleMember& member) {
    hash &= member.hash.value_or(~0);
    counts |= position++ < 3 && member.hash;
  };
  std::apply([&](const T&... members) { (fold(members), ...); }, tuple.members());
  return counts ? hash : 0;
}

// As in "Tuple<int,int>:[2]<3,6>": the types, the hash code and the members.
template <class... T>
std::string ToString(const Tuple<T...>& tuple) {
  auto describe = [&](const T&... members) {
    std::string types[] = {TypeName(typeid(T))...};
    std::string texts[] = {detail::TupleMember(members).text...};
    return fmt::format("Tuple<{}>:[{}]<{}>", fmt::join(types, ","), GetHashCode(tuple),
                       fmt::join(texts, ","));
  };
  return std::apply(describe, tuple.members());
}

}  // namespace skiff
