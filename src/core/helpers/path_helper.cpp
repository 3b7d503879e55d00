/*
 * Answers from the host's settings and the arguments alone, keeping no state.
 */
#include "core/helpers/path_helper.h"

#include "engine/base/text.h"
#include "engine/host/host.h"

namespace skiff::PathHelper {

using AssetPipeline::ResGroup;

std::string ScreenshotRoot() { return Host::Current().persistent_folder; }

std::string ReplacePrefabName(const std::string& prefabName, ResGroup resGroup) {
  // Only the given group's marker goes: "Fire_Effect" becomes "Fire" as an Effect but stays whole
  // as a Model.
  if (resGroup == ResGroup::Effect) return ReplaceAll(prefabName, "_Effect", "");
  if (resGroup == ResGroup::Model) return ReplaceAll(prefabName, "_Model", "");
  return prefabName;
}

}  // namespace skiff::PathHelper
