// The component through which the scripts load, activate and unload scenes.
#pragma once

#include <memory>
#include <string>

#include "engine/content/async_operation.h"
#include "engine/reflect/callback.h"
#include "engine/scene/component.h"

namespace skiff::AssetPipeline {

class SceneManagers : public Component {
 public:
  void SetCallBack(Callback function) { callBack = std::move(function); }

  // Calls `callBack` with "complete" once it is loaded; a failure is only logged.
  void LoadScene(const std::string& sceneName, bool additive);
  bool IsLoadScene(const std::string& sceneName) const;
  bool SetActiveScene(const std::string& sceneName);
  void UnloadSceneAsync(const std::string& sceneName);
  void UnLoadAllUnActiveSceneAsync();
  // Reports a completed load after the next physics step.
  Routine CompleteAfterPhysicsStep();

  void OnDestroy() override { callBack = nullptr; }

  Callback callBack;
  // For the scripts' own use.
  std::string scenePath;
  std::shared_ptr<AsyncOperation> async;

 private:
  void Complete() const { callBack(std::string("complete")); }
};

}  // namespace skiff::AssetPipeline
