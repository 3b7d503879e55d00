// Keeps closed modules, as its inactive children, for the time that `UIModulePoolDefinition` gives
// their names: a few that count down, and any number that stay until the pool is cleared.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace skiff {

class UIModulePool final : public Component {
 public:
  static constexpr char CheckTaskName[] = "CheckModuleTime";
  static constexpr float CheckFrequence = 1;
  static constexpr size_t Capacity = 5;  // of those that count down

  // Made on first use, and again after `Dispose`.
  static UIModulePool& Instance();
  static void CreateInstance();

  // A new copy of the template at that path; null when there is none.
  static SceneObject* CreateModule(const std::string& moduleName);
  static void DestroyModule(SceneObject* go);

  // Takes the module out of the pool and activates it. Null when there is none.
  SceneObject* OpenModule(const std::string& moduleName);
  // Keeps the module or destroys it. A full pool gives up whichever has the least time left.
  void CloseModule(const std::string& moduleName, SceneObject& module);
  bool HasModuleInPool(const std::string& moduleName) const { return Find(moduleName) != nullptr; }

  static bool IsInSharePrefabDict(const std::string& moduleName);
  // Destroys a module of such a name that is counting down.
  void CheckSharePrefabModule(const std::string& moduleName);

  void Clear();
  void Dispose();

 private:
  struct ModuleInstance {
    std::string name;
    Ref<SceneObject> Module;
    float LeftTime;
  };

  SceneObject* Find(const std::string& name) const;
  void Forget(const std::string& name);
  bool MakeRoom(float keep);
  void CountDown();
  template <class Unwanted>
  void DestroyTimed(Unwanted unwanted);

  std::vector<ModuleInstance> timed_;  // oldest first
  std::map<std::string, Ref<SceneObject>> lasting_;
};

}  // namespace skiff
