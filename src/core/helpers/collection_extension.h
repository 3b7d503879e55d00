// Operations on lists and maps whose elements may be none: a null pointer or handle, an empty
// optional or function. Where nothing is found, the result is the element type's default.
#pragma once

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "core/helpers/game_util.h"

namespace skiff {

template <class T>
bool IsNone(const T& value) {
  if constexpr (std::is_constructible_v<bool, T> && !std::is_arithmetic_v<T> &&
                !std::is_enum_v<T>) {
    return !value;
  } else {
    return false;
  }
}

namespace CollectionExtension {

template <class List>
using ElementOf = typename List::value_type;

template <class List>
bool IsNullOrEmpty(const List* list) {
  return !list || list->empty();
}

template <class List>
bool TryGetLength(const List* list, int& length) {
  length = list ? int(list->size()) : 0;
  return list != nullptr;
}

template <class List>
bool TryGetValue(const List& list, int index, ElementOf<List>& value) {
  bool inside = index >= 0 && index < std::ssize(list);
  value = inside ? list[index] : ElementOf<List>();
  return inside;
}

template <class List>
std::vector<ElementOf<List>> ToList(const List& list) {
  return {list.begin(), list.end()};
}

template <class Copy, class List>
Copy ShallowCopyCollection(const List& list) {
  return Copy(list.begin(), list.end());
}

template <class List, class Convert>
auto GetNewList(const List& list, Convert convert) {
  std::vector<std::invoke_result_t<Convert, const ElementOf<List>&>> converted;
  std::transform(list.begin(), list.end(), std::back_inserter(converted), convert);
  return converted;
}

// These two walk a copy, so `act` may change the list. In the first, an element's exception is
// logged and the walk goes on.
template <class List, class Act>
void ForEach(const List& list, Act act) {
  for (const auto& element : ToList(list)) GameUtil::SafeRun([&] { act(element); });
}

template <class List, class Act>
void ForEachI(const List& list, Act act) {
  int index = 0;
  for (const auto& element : ToList(list)) act(element, index++);
}

// -1 when nothing matches.
template <class List, class Matches>
int FindElementIdx(const List& list, Matches matches) {
  auto found = std::find_if(list.begin(), list.end(), matches);
  return found == list.end() ? -1 : int(std::distance(list.begin(), found));
}

template <class List, class Matches>
ElementOf<List> Find(const List& list, Matches matches, int& idx) {
  idx = FindElementIdx(list, matches);
  return idx < 0 ? ElementOf<List>() : *std::next(list.begin(), idx);
}

template <class List, class Matches>
ElementOf<List> Find(const List& list, Matches matches) {
  int idx;
  return Find(list, matches, idx);
}

template <class List, class Matches, std::invocable<ElementOf<List>> Action>
auto Find(const List& list, Matches matches, Action action) {
  return action(Find(list, matches));
}

template <class T>
void AddIfNotExist(std::vector<T>& list, const std::type_identity_t<T>& element) {
  if (IsNone(element) || std::find(list.begin(), list.end(), element) != list.end()) return;
  list.push_back(element);
}

// These three change the first match, and say whether there was one.
template <class T, class Matches>
bool Remove(std::vector<T>& list, Matches matches) {
  int idx = FindElementIdx(list, matches);
  if (idx >= 0) list.erase(list.begin() + idx);
  return idx >= 0;
}

template <class T>
bool RemoveItem(std::vector<T>& list, const std::type_identity_t<T>& element) {
  return !IsNone(element) && Remove(list, [&](const T& listed) { return listed == element; });
}

template <class T, class Matches>
bool Replace(std::vector<T>& list, Matches matches, const std::type_identity_t<T>& element) {
  int idx = FindElementIdx(list, matches);
  if (idx >= 0) list[idx] = element;
  return idx >= 0;
}

template <class T, class Matches>
void ReplaceOrAdd(std::vector<T>& list, Matches matches, const std::type_identity_t<T>& element) {
  if (!IsNone(element) && !Replace(list, matches, element)) list.push_back(element);
}

// Gives the value that was there before.
template <class Map, class V = typename Map::mapped_type>
V Replace(Map& map, const typename Map::key_type& key, std::type_identity_t<V> value) {
  return std::exchange(map[key], std::move(value));
}

// Stores what `create` gives in place of a value that is missing or none.
template <class Map, class V = typename Map::mapped_type>
V CreateIfNotExist(Map& map, const typename Map::key_type& key,
                   const std::type_identity_t<std::function<V()>>& create) {
  if (IsNone(key)) return V();
  auto found = map.find(key);
  if (create && (found == map.end() || IsNone(found->second))) return map[key] = create();
  return found == map.end() ? V() : found->second;
}

}  // namespace CollectionExtension

namespace CollectionHelper {

// Stops at the first element for which `visit` gives false.
template <class List, class Visit>
void TravelAllElemntWithoutNull(const List& list, Visit visit) {
  for (const auto& element : list) {
    if (!IsNone(element) && !visit(element)) return;
  }
}

// False when the value is missing or none and there is no `create`.
template <class Map, class K = typename Map::key_type, class V = typename Map::mapped_type>
bool GetOrCreateValue_Dictionary(Map& map, const typename Map::key_type& key, V& value,
                                 const std::type_identity_t<std::function<V(const K&)>>& create) {
  auto found = map.find(key);
  if (found != map.end() && !IsNone(found->second)) {
    value = found->second;
    return true;
  }
  value = create ? map[key] = create(key) : V();
  return create != nullptr;
}

}  // namespace CollectionHelper

}  // namespace skiff
