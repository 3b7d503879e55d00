/*
 * Supplies the loader that texture widgets use for language variants, turning a base path into the
 * folder of the current language.
 */
#include "ui/texture_variants.h"

#include "assets/loading/asset_manager.h"
#include "engine/base/text.h"
#include "engine/render/texture.h"
#include "toolkit/widgets/ui_texture.h"

namespace skiff {
namespace {

using AssetPipeline::AssetManager;

Texture* LoadVariant(const std::string& base_path) {
  if (AssetManager::IsJianTi()) return nullptr;
  std::string path =
      ReplaceAll(base_path, "Texture/", "Texture_" + AssetManager::LanguageName() + "/");
  Texture* variant = nullptr;
  if (AssetManager* loader = AssetManager::Instance()) {
    // The cast gives null for an asset of another kind, so that case ends in the same error as a
    // failed load.
    Guarded([&] { variant = dynamic_cast<Texture*>(loader->LoadAsset(path)); });
  }
  if (!variant) Log::Error("..MultiLanguage Texture loading error:" + path);
  return variant;
}

}  // namespace

void EnableTextureVariants() { UITexture::LanguageVariantLoader() = LoadVariant; }

}  // namespace skiff
