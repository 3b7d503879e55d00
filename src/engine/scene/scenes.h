// The loaded scenes. New objects go into the active one, and go away with their scene unless they
// are kept. The engine starts with one empty scene without a name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace skiff {

namespace Scenes {

enum class Mode { Replace, Add };

// Makes a scene out of copies of the children of the template `content`. Replacing unloads the
// other scenes first and makes this one active.
void Load(const std::string& name, const SceneObject& content, Mode mode);
// False when no such scene is loaded, or it is the only one.
bool Unload(std::string_view name);

std::vector<std::string> Loaded();
bool IsLoaded(std::string_view name);
std::string Active();
// False when no such scene is loaded.
bool SetActive(std::string_view name);

// Takes the hierarchy that `object` is in out of its scene, so that it survives scene changes.
void Keep(SceneObject& object);

// The objects at the top of every loaded scene and the kept ones, oldest first.
std::vector<SceneObject*> Roots();

}  // namespace Scenes

// Every `T` in the loaded scenes.
template <class T>
std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) {
  std::vector<T*> found;
  for (SceneObject* root : Scenes::Roots()) {
    if (inactive == Inactive::Skip && !root->active()) continue;
    for (T* component : root->GetComponentsInChildren<T>(inactive)) found.push_back(component);
  }
  return found;
}

// A new `T` on an object of its own that survives scene changes: the usual home of a service.
template <class T>
T& NewKeptComponent(std::string object_name) {
  SceneObject& object = SceneObject::New(std::move(object_name));
  Scenes::Keep(object);
  return object.AddComponent<T>();
}

}  // namespace skiff
