#include "engine/content/async_operation.h"

#include "engine/content/scene_operations.h"
#include "engine/reflect/describe.h"

namespace skiff {

namespace {

const auto kAsyncOperation =
    Describe<AsyncOperation>("AsyncOperation", "Work that the engine does over the coming frames.")
        .Property("isDone", &AsyncOperation::done)
        .Property("progress", &AsyncOperation::progress)
        .Doc("From 0 to 1.");

const auto kSceneOperation =
    Describe<SceneOperation, AsyncOperation>("SceneOperation", "A scene being loaded or unloaded.")
        .Property("succeeded", [](const SceneOperation& self) { return self.succeeded; });

const auto kScenes =
    DescribeStatics("Scenes", "Loads and unloads scenes, each at the start of the next frame.")
        .Static("LoadAsync(name, additive)",
                [](const std::string& name, std::optional<bool> additive) {
                  return Scenes::LoadAsync(
                      name, additive.value_or(false) ? Scenes::Mode::Add : Scenes::Mode::Replace);
                })
        .Doc("Loads a scene of a loaded bundle, or a built-in one.")
        .Static("UnloadAsync(name)", &Scenes::UnloadAsync);

}  // namespace

}  // namespace skiff
