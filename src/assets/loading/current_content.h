// What there is to load: the updater's current manifest, as the current language sees it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assets/formats/res_config.h"
#include "engine/base/slot.h"

namespace skiff::AssetPipeline {

struct ContentLanguage {
  static ContentLanguage& Current() { return Slot<ContentLanguage>(); }

  std::string name;
  bool is_base = true;  // which has no variants
};

// Null before the check-out and after quitting.
const ResConfig* CurrentManifest();

// The bundle that stands in for this one in the current language, when the manifest has one.
std::optional<std::string> LanguageVariantOf(const std::string& bundle);

// Deepest first, then the language's variants: an atlas's joins it, a texture's replaces it.
std::vector<std::string> DependenciesOf(const std::string& bundle);

}  // namespace skiff::AssetPipeline
