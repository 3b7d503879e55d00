// Loading and unloading scenes without waiting: each happens at the start of the next frame.
#pragma once

#include <memory>
#include <string>

#include "engine/content/async_operation.h"
#include "engine/scene/scenes.h"

namespace skiff {

class SceneOperation : public AsyncOperation {
 public:
  bool succeeded = false;
};

namespace Scenes {

inline constexpr std::string_view kFileExtension = ".scene";

// Loads the scene file of that name from a loaded bundle, or else from the built-in resources. A
// failure is logged and leaves the loaded scenes as they are.
std::shared_ptr<SceneOperation> LoadAsync(const std::string& name, Mode mode);
// Does not succeed when no such scene is loaded, or it is the only one.
std::shared_ptr<SceneOperation> UnloadAsync(const std::string& name);

}  // namespace Scenes

}  // namespace skiff
