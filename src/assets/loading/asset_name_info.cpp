/*
 * Turns an asset's path into its group, its bundle's name and the asset's name within that bundle.
 * `InBaseLanguage` works on the text alone; `ParseAssetPath` adds the language's variant for
 * textures and keeps the result in a slot shared by all callers. Those results depend on the
 * current language and manifest, so `ClearNameInfo` has to run when either changes, or old bundle
 * names keep coming back.
 */
#include "assets/loading/asset_name_info.h"

#include <fmt/core.h>

#include <unordered_map>

#include "assets/loading/current_content.h"
#include "engine/base/text.h"

namespace skiff::AssetPipeline {

namespace {

// Scripts can make up paths without end.
constexpr size_t kMostCachedPaths = 1 << 18;

struct NameCache {
  std::unordered_map<std::string, AssetNameInfo> by_path;
};

std::string BundleOf(std::string_view path, std::string_view group) {
  std::string bundle = ToLower(fmt::format("{}/{}", group, FileStem(path)));
  // `GroupNameOf` has cut the group at its "_", so the first "_" here is in the file's name. This
  // test precedes the model rules, so a model's mask ends in "_mat" too.
  if (Contains(bundle, "_mask")) return bundle.substr(0, bundle.find('_')) + "_mat";
  if (group != "Model") return bundle;

  if (Contains(path, ".ani") && !Contains(path, "Base")) {
    size_t folder = path.find("/Anim");
    if (folder == path.npos) {
      throw std::invalid_argument(fmt::format("the animation {} is in no Anim folder", path));
    }
    // The folder above "/Anim" is added after the lowering and keeps its capitals: "model/run" and
    // "Hero" give "model/runHero_ani".
    return fmt::format("{}{}_ani", bundle, FileName(path.substr(0, folder)));
  }
  return Contains(path, "Materials") ? bundle + "_mat" : bundle;
}

}  // namespace

AssetNameInfo AssetNameInfo::InBaseLanguage(const std::string& assetPath) {
  size_t slash = assetPath.find('/');
  if (slash == 0 || slash == assetPath.npos) return {};
  std::string group_name(GroupNameOf(assetPath));
  std::optional<ResGroup> group = ParseResGroup(group_name);
  if (!group) {
    throw std::invalid_argument(fmt::format("the asset path {} begins with no group", assetPath));
  }
  return {*group, BundleOf(assetPath, group_name), assetPath.substr(slash + 1)};
}

AssetNameInfo AssetNameInfo::ParseAssetPath(const std::string& assetPath) {
  auto& cache = Slot<NameCache>().by_path;
  if (auto cached = cache.find(assetPath); cached != cache.end()) return cached->second;

  AssetNameInfo info = InBaseLanguage(assetPath);
  if (info.bundleName.empty()) return info;
  if (info.bundleName.starts_with("texture/")) {
    info.bundleName = LanguageVariantOf(info.bundleName).value_or(info.bundleName);
  }
  // At 262,144 paths the whole cache is dropped, which costs no more than working the names out
  // again.
  if (cache.size() >= kMostCachedPaths) cache.clear();
  cache.emplace(assetPath, info);
  return info;
}

void AssetNameInfo::ClearNameInfo() { Slot<NameCache>().by_path.clear(); }

std::string_view AssetNameInfo::GroupNameOf(std::string_view assetPath) {
  std::string_view folder = assetPath.substr(0, assetPath.find('/'));
  return folder.substr(0, folder.find('_'));
}

}  // namespace skiff::AssetPipeline
