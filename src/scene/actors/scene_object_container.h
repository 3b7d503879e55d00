// Numbers the parts of a template, so that scripts reach them without searching by name.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"

namespace skiff {

struct SceneObjectIndex : Shared {
  int id = 0;
  Ref<SceneObject> gameObject;
};

class SceneObjectContainer final : public Component {
 public:
  // Of the first entry with that id; null when there is none.
  SceneObject* Get(int id) const;
  std::map<int, SceneObject*> GetAll() const;
  // Takes the place of the object with that id, if there is one.
  void Add(int key, SceneObject* object, bool destoryOld);

  std::vector<std::shared_ptr<SceneObjectIndex>> objectArray;

 private:
  SceneObjectIndex* Find(int id) const;
};

}  // namespace skiff
