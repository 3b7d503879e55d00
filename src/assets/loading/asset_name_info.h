// From an asset's path to its bundle. The first folder names a `ResGroup`, perhaps with a suffix
// after "_"; the bundle is that group and the file's name, in lower case:
//
//   UI_Login/Views/LoginView.prefab   ui/loginview
//   Texture/hero_01_mask.png          texture/hero_mat      "_mask" anywhere in the bundle's name
//   Model/Hero/Anim/run.anim          model/runHero_ani     ".ani", and no "Base", in the path
//   Model/Hero/Materials/skin.mat     model/skin_mat
#pragma once

#include <string>
#include <string_view>

#include "core/helpers/res_group.h"

namespace skiff::AssetPipeline {

struct AssetNameInfo {
  // A path without a first folder gives no bundle name. Throws `std::invalid_argument` for an
  // unknown group, and for a model's animation outside an "Anim" folder. Needs no engine.
  static AssetNameInfo InBaseLanguage(const std::string& assetPath);

  // The same, but a texture's bundle is the current language's variant of it. Results are cached.
  static AssetNameInfo ParseAssetPath(const std::string& assetPath);
  static void ClearNameInfo();

  // The group's name in a path: its first folder, up to any "_".
  static std::string_view GroupNameOf(std::string_view assetPath);

  ResGroup resGroup = ResGroup::None;
  std::string bundleName;
  std::string assetName;  // the path after its first folder
};

}  // namespace skiff::AssetPipeline
