/*
 * Sorts the assets into bundles by their paths, then searches the bundled files for references to
 * other assets and turns those that cross bundles into dependencies. The work takes two passes,
 * because a reference can be resolved only once each asset has its bundle: the first fills the
 * bundles and an index by lower-case path, the second scans the files against that index.
 * References that match no asset are kept aside for the caller to settle. A last walk over the
 * finished dependencies throws on a cycle.
 */
#include "pack/bundle_plan.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "assets/loading/asset_name_info.h"
#include "assets/loading/asset_type.h"
#include "core/files/game_res_path.h"
#include "engine/base/text.h"
#include "toolkit/text/fonts/bitmap_font.h"

namespace skiff::Pack {

namespace {

using namespace AssetPipeline;

struct Placement {
  std::string bundle;
  std::string path;
};

// The tests run from the special to the general: shaders share one bundle wherever they lie, then
// come the language folders, then the group's own bundle. With the language "EN", a file below
// "Texture_EN/" whose base bundle is "ui" goes to "ui_en", under "Texture/" and its asset name.
Placement Place(const std::string& path, const std::vector<std::string>& languages) {
  if (AssetType::IsShaderFile(path)) return {GameResPath::AllShaderBundleName, path};
  AssetNameInfo name = AssetNameInfo::InBaseLanguage(path);
  if (name.bundleName.empty()) throw std::invalid_argument(path + " is in no group's folder");

  for (const std::string& language : languages) {
    std::string variant = name.bundleName + "_" + ToLower(language);
    // A texture's variant is loaded in its place, so it answers to the same references.
    if (path.starts_with("Texture_" + language + "/"))
      return {variant, "Texture/" + name.assetName};
    if (path.starts_with("Atlas_" + language + "/")) return {variant, path};
  }
  return {name.bundleName, path};
}

// Templates, materials and whatever else is decoded from JSON refer to assets as {"asset": path}.
std::set<std::string> ReferencesIn(const BundledFile& file) {
  // A bitmap font is not JSON, so it is handled first: its one reference is the image, worked out
  // from the font's path and bytes.
  if (ToLower(FileExtension(file.path)) == ".fnt") {
    try {
      return {BitmapFont::ImagePath(file.path, file.bytes)};
    } catch (const FormatError& failure) {
      throw FormatError(file.path + ": " + failure.what());
    }
  }

  std::string_view text = WithoutByteOrderMark(file.bytes);
  size_t start = text.find_first_not_of(" \t\r\n");
  // Only a file that opens with a brace is parsed, so an empty or blank one refers to nothing. The
  // test for npos has to come before text[start] is read.
  if (AssetType::IsTextFile(file.path) || start == text.npos || text[start] != '{') return {};

  nlohmann::json document;
  try {
    document = nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
  } catch (const nlohmann::json::exception& failure) {
    throw FormatError(file.path + ": " + failure.what());
  }
  std::set<std::string> references;
  // The walk keeps its own stack instead of recursing, so deep nesting does not use up the call
  // stack. The pointers stay valid because the document is not changed meanwhile.
  for (std::vector<const nlohmann::json*> unvisited = {&document}; !unvisited.empty();) {
    const nlohmann::json& node = *unvisited.back();
    unvisited.pop_back();
    // On an array find gives end(), so an array passes by here and is only searched for children.
    if (auto asset = node.find("asset"); asset != node.end() && asset->is_string()) {
      references.insert(asset->get<std::string>());
    }
    for (const nlohmann::json& child : node) {
      if (child.is_structured()) unvisited.push_back(&child);
    }
  }
  return references;
}

// Only the file's name counts, without its folder or its case: "a/Icon.png" and "b/icon.png" clash
// when they share a bundle, and may coexist in two.
void RefuseNamesakes(const std::string& name, const BundlePlan::Bundle& bundle) {
  if (name == GameResPath::AllShaderBundleName) return;  // shaders go by the names they declare
  std::map<std::string, std::string> paths;
  for (const BundledFile& file : bundle.files) {
    auto [first, is_new] = paths.emplace(ToLower(FileName(file.path)), file.path);
    if (is_new) continue;
    throw std::invalid_argument(
        fmt::format("{} and {} have one name in the bundle {}", first->second, file.path, name));
  }
}

class CycleCheck {
 public:
  explicit CycleCheck(const BundlePlan& plan) : plan_(plan) {}

  // Goes depth first. A name that is entered but not yet cleared lies on the road being walked, so
  // meeting it again closes a cycle: if a needs b and b needs a, the message ends in "a -> b ->
  // a". Cleared names return at once, which keeps shared dependencies from being walked again.
  void Visit(const std::string& name, const std::string& road) {
    if (cleared_.contains(name)) return;
    if (!entered_.insert(name).second) {
      throw std::invalid_argument("bundles depend on each other: " + road + name);
    }
    for (const std::string& next : plan_.bundles.at(name).dependencies) {
      Visit(next, road + name + " -> ");
    }
    cleared_.insert(name);
  }

 private:
  const BundlePlan& plan_;
  std::set<std::string> entered_;
  std::set<std::string> cleared_;
};

}  // namespace

BundlePlan BundlePlan::For(Files assets, const std::vector<std::string>& languages) {
  BundlePlan plan;
  std::map<std::string, std::string> bundle_of;  // by lower-case path
  for (auto& [path, bytes] : assets) {
    Placement place = Place(path, languages);
    // A texture's variant has been given another path than its source and is left out of the
    // index, so references lead to the base texture's bundle.
    if (place.path == path) bundle_of[ToLower(path)] = place.bundle;
    plan.bundles[place.bundle].files.push_back({place.path, std::move(bytes)});
  }

  for (auto& [name, bundle] : plan.bundles) {
    RefuseNamesakes(name, bundle);
    for (const BundledFile& file : bundle.files) {
      for (const std::string& reference : ReferencesIn(file)) {
        auto found = bundle_of.find(ToLower(reference));
        if (found == bundle_of.end()) {
          // emplace keeps the first asset found for a reference; later ones do not replace it.
          plan.outside_references.emplace(reference, file.path);
        } else if (found->second != name) {
          bundle.dependencies.insert(found->second);
        }
      }
    }
  }

  CycleCheck check(plan);
  for (const auto& [name, bundle] : plan.bundles) check.Visit(name, "");
  return plan;
}

}  // namespace skiff::Pack
