/*
 * Answers questions about the current content by joining two shared states, the updater's manifest
 * and the current language. Nothing is cached here, so a change of either shows in the next call.
 */
#include "assets/loading/current_content.h"

#include "assets/update/asset_update.h"
#include "engine/base/text.h"

namespace skiff::AssetPipeline {

const ResConfig* CurrentManifest() {
  AssetUpdate* updater = AssetUpdate::Instance();
  return updater ? updater->CurResConfig() : nullptr;
}

std::optional<std::string> LanguageVariantOf(const std::string& bundle) {
  const ContentLanguage& language = ContentLanguage::Current();
  const ResConfig* manifest = CurrentManifest();
  if (language.is_base || !manifest) return std::nullopt;
  // For a language named "English", "texture/hero" gives "texture/hero_english", which counts only
  // if the manifest lists it.
  std::string variant = bundle + "_" + ToLower(language.name);
  return manifest->Manifest.Contains(variant) ? std::optional(variant) : std::nullopt;
}

// If "texture/a" and "atlas/b" both have variants, the dependencies "texture/a", "atlas/b",
// "model/c" become "atlas/b", "model/c", "texture/a_english", "atlas/b_english".
std::vector<std::string> DependenciesOf(const std::string& bundle) {
  const ResConfig* manifest = CurrentManifest();
  if (!manifest) return {};
  std::vector<std::string> list;
  std::vector<std::string> variants;
  auto add_variant = [&](const std::string& name) {
    std::optional<std::string> variant = LanguageVariantOf(name);
    if (variant) variants.push_back(*variant);
    return variant.has_value();
  };

  // An atlas's own variant is listed among its dependencies, ahead of the other variants.
  if (bundle.starts_with("atlas")) add_variant(bundle);
  for (std::string& name : manifest->GetAllDependencies(bundle)) {
    if (name.starts_with("texture") && add_variant(name)) continue;
    if (name.starts_with("atlas")) add_variant(name);
    list.push_back(std::move(name));
  }
  list.insert(list.end(), variants.begin(), variants.end());
  return list;
}

}  // namespace skiff::AssetPipeline
