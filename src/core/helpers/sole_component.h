// For a service that a scene may bring along, perhaps more than once.
#pragma once

#include "engine/scene/scenes.h"

namespace skiff {

// The first `T` in the loaded scenes, with the objects of all others destroyed at once. Without
// any, a new one on a kept object of that name.
template <class T>
T& SoleComponent(const std::string& object_name) {
  std::vector<T*> found = FindComponents<T>();
  if (found.empty()) return NewKeptComponent<T>(object_name);

  T& first = *found.front();
  for (T* other : found) {
    if (other == &first || !other->alive()) continue;
    // The object of a second one must not take the first along.
    bool holds_first = first.transform().IsUnder(other->transform());
    DestroyNow(holds_first ? static_cast<Object*>(other) : &other->object());
  }
  return first;
}

}  // namespace skiff
