// A caller's interest in one asset that is being loaded.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"

namespace skiff::AssetPipeline {

// Gets null when the load was dropped from the queue.
using OnLoadFinish = std::function<void(Object* asset)>;
using OnLoadError = std::function<void()>;

// Lower values are served first.
namespace AssetLoadPriority {
inline constexpr float SceneConfig = 87;
inline constexpr float Model = 89;
inline constexpr float Scene2DTitleMap = 90;
inline constexpr float Default = 100;
inline constexpr float Cache = 101;
}  // namespace AssetLoadPriority

struct AssetHandler {
  // These call back unless it is disposed. A callback that fails is logged.
  void Excute(Object* asset) const;
  void OnError() const;

  // Cancels: neither callback will be called.
  void Dispose();

  std::string ToString() const;

  std::string assetPath;
  std::string assetName;  // the path after its group folder
  const ClassInfo* type = nullptr;
  OnLoadFinish onFinish;
  OnLoadError onError;
  bool disposed = false;
};

}  // namespace skiff::AssetPipeline
