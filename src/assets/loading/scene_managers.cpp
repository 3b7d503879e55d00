#include "assets/loading/scene_managers.h"

#include <fmt/core.h>

#include "assets/loading/resource_manager.h"
#include "engine/content/scene_operations.h"

namespace skiff::AssetPipeline {

void SceneManagers::LoadScene(const std::string& sceneName, bool additive) {
  std::string path = fmt::format("Scene/{0}/Scene/{0}{1}", sceneName, Scenes::kFileExtension);
  // The new scene may replace the one that this component is in.
  auto on_finish = [self = Ref<SceneManagers>(this)] {
    if (self) self->Complete();
  };
  auto on_progress = [](float progress) {
    Log::Info(fmt::format(".....scene loading progress..：{}..", progress));
  };
  ResourceManager::Loader().LoadLevelAsync(sceneName, path, additive, on_finish, on_progress);
}

Routine SceneManagers::CompleteAfterPhysicsStep() {
  co_await NextPhysicsStep();
  Complete();
}

bool SceneManagers::IsLoadScene(const std::string& sceneName) const {
  return Scenes::IsLoaded(sceneName);
}

bool SceneManagers::SetActiveScene(const std::string& sceneName) {
  return Scenes::SetActive(sceneName);
}

void SceneManagers::UnloadSceneAsync(const std::string& sceneName) {
  Scenes::UnloadAsync(sceneName);
}

void SceneManagers::UnLoadAllUnActiveSceneAsync() {
  for (const std::string& name : Scenes::Loaded()) {
    if (name != Scenes::Active()) Scenes::UnloadAsync(name);
  }
}

}  // namespace skiff::AssetPipeline
