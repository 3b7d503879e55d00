/*
 * Puts the loading or unloading of a scene off to a task on the main thread and returns at once
 * with an operation to follow it by. The outcome is stored before the operation finishes, so
 * `succeeded` can be read as soon as `done` is true.
 */
#include "engine/content/scene_operations.h"

#include "engine/base/log.h"
#include "engine/base/thread_pool.h"
#include "engine/content/asset.h"
#include "engine/content/asset_bundle.h"

namespace skiff::Scenes {

namespace {

std::shared_ptr<SceneOperation> Later(std::function<bool()> work) {
  auto operation = std::make_shared<SceneOperation>();
  PostToMainThread([operation, work = std::move(work)] {
    // If the work throws, `succeeded` keeps its initial false.
    Guarded([&] { operation->succeeded = work(); });
    operation->Finish();
  });
  return operation;
}

}  // namespace

std::shared_ptr<SceneOperation> LoadAsync(const std::string& name, Mode mode) {
  return Later([name, mode] {
    std::string file = name + std::string(kFileExtension);
    AssetBundle* bundle = AssetBundle::Holding(file);
    // A bundle that holds the file is the only place tried. An asset that is no scene object
    // counts as missing.
    auto* content =
        dynamic_cast<SceneObject*>(bundle ? bundle->LoadAsset(file) : Resources::Load(file));
    if (!content) {
      Log::Error("Cannot load the scene " + name);
      return false;
    }
    Load(name, *content, mode);
    return true;
  });
}

std::shared_ptr<SceneOperation> UnloadAsync(const std::string& name) {
  return Later([name] { return Unload(name); });
}

}  // namespace skiff::Scenes
