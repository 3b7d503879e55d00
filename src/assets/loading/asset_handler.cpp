#include "assets/loading/asset_handler.h"

#include <fmt/core.h>

#include "engine/base/log.h"

namespace skiff::AssetPipeline {

// Each calls a copy, because the callback may dispose of its own handler.

void AssetHandler::Excute(Object* asset) const {
  if (!disposed && onFinish) Guarded([finish = onFinish, asset] { finish(asset); });
}

void AssetHandler::OnError() const {
  if (!disposed && onError) Guarded(OnLoadError(onError));
}

void AssetHandler::Dispose() {
  disposed = true;
  onFinish = nullptr;
  onError = nullptr;
}

std::string AssetHandler::ToString() const {
  if (!onFinish) return "Target: Null,Method: Null";
  return fmt::format("Target: {},Method: {}", assetPath, onFinish.target_type().name());
}

}  // namespace skiff::AssetPipeline
