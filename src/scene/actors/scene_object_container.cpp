/*
 * Keeps a list of numbered objects and looks them up by walking it. The first entry with an id
 * stands for it, in single lookups and in the full map alike.
 */
#include "scene/actors/scene_object_container.h"

#include <utility>

namespace skiff {

SceneObjectIndex* SceneObjectContainer::Find(int id) const {
  for (const auto& entry : objectArray) {
    if (entry && entry->id == id) return entry.get();
  }
  return nullptr;
}

SceneObject* SceneObjectContainer::Get(int id) const {
  SceneObjectIndex* entry = Find(id);
  return entry ? entry->gameObject.get() : nullptr;
}

std::map<int, SceneObject*> SceneObjectContainer::GetAll() const {
  std::map<int, SceneObject*> all;
  for (const auto& entry : objectArray) {
    // `emplace` leaves an existing key alone, so of two entries with id 3 the first stays, as in
    // Find.
    if (entry) all.emplace(entry->id, entry->gameObject);
  }
  return all;
}

void SceneObjectContainer::Add(int key, SceneObject* object, bool destoryOld) {
  SceneObjectIndex* entry = Find(key);
  if (!entry) {
    entry = objectArray.emplace_back(std::make_shared<SceneObjectIndex>()).get();
    entry->id = key;
  }
  SceneObject* old = std::exchange(entry->gameObject, object);
  // Adding the object that is already there must not destroy it.
  if (destoryOld && old != object) DestroyNow(old);
}

}  // namespace skiff
