// Which scenes there are, and which hierarchy is in which. For the engine's own use.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace skiff {

class SceneGraph {
 public:
  // What stands in place of a scene's number for a template, and for an object that is kept.
  static constexpr int kNoScene = -1;
  static constexpr int kKept = -2;

  struct Scene {
    int number;
    std::string name;
  };

  // An object at the top of no scene, which is not active until it is placed.
  static SceneObject& NewTemplate(std::string name);
  // Brings a template to life under `parent`, or in the active scene. It is destroyed when it
  // cannot go there.
  static void Enter(SceneObject& object, Transform* parent);
  static SceneObject& RootOf(const SceneObject& object);
  static int SceneOf(const SceneObject& object) { return RootOf(object).scene_; }

  // Puts the top of a hierarchy into a scene, without telling its components. `kNoScene` also
  // serves for an object that is no longer a top.
  void Place(SceneObject& root, int scene);

  std::vector<Scene> scenes = {{0, ""}};
  int active = 0;
  int last_number = 0;
  std::map<uint32_t, SceneObject*> roots;  // by age
};

// The copying half of `Instantiate`: the copy is a template.
SceneObject& CloneAsTemplate(const SceneObject& original);

}  // namespace skiff
