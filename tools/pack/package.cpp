/*
 * Gathers a whole package in memory as a map from path to bytes and writes it only when it is
 * complete, so a failure while building leaves an earlier package as it was. The sources' own
 * package files go in first, then resources, bundles and scripts, each replacing what has the same
 * path. The manifest goes in last, because its stamp covers the rest.
 */
#include <fmt/core.h>

#include "assets/formats/mini_res_config.h"
#include "assets/formats/scramble.h"
#include "core/codecs/md5_hashing.h"
#include "core/codecs/zip_lib_utils.h"
#include "core/files/file_helper.h"
#include "core/files/game_res_path.h"
#include "core/files/internal_res_config.h"
#include "engine/base/text.h"
#include "pack/content.h"
#include "pack/pack.h"

namespace skiff::Pack {

namespace {

using namespace AssetPipeline;

constexpr char kResourcesFolder[] = "resources";

void AddResources(Files& package, Files resources, const Content& content) {
  std::map<std::string, std::string> missing = content.outside_references;
  for (auto& [name, bytes] : resources) {
    // What a resource supplies is struck off twice, by its full name and without the extension:
    // "fonts/a.ttf" settles a reference to "fonts/a.ttf" and one to "fonts/a". Unlike the search
    // among assets, this one heeds case.
    missing.erase(name);
    missing.erase(name.substr(0, name.size() - FileExtension(name).size()));
    package[fmt::format("{}/{}", kResourcesFolder, name)] = std::move(bytes);
  }
  if (missing.empty()) return;
  // The map is known to hold something here; the message names the first missing path in sorted
  // order.
  const auto& [reference, asset] = *missing.begin();
  throw std::invalid_argument(
      fmt::format("{} refers to {}, which is neither an asset nor a resource", asset, reference));
}

// Marks the entries of the bundles that it adds.
void AddBundles(Files& package, Content& content) {
  const PackSettings& settings = content.settings;
  MiniResConfig left_out;
  for (const std::string& name : settings.mini) left_out.replaceResConfig[name] = "";
  internalResConfig internal;

  for (const auto& [name, bundle] : content.bundles) {
    // A bundle left out keeps its entry in the manifest, but without the mark of a packaged one.
    if (left_out.replaceResConfig.contains(name)) continue;
    ResInfo& entry = *content.manifest.GetResInfo(name);
    entry.isPackageRes = true;
    if (!settings.scramble) {
      package[entry.GetABPath(GameResPath::BUNDLE_ROOT)] = bundle;
      continue;
    }
    // A scrambled bundle is stored under the MD5 of its name. The map written here leads from the
    // name to that file, and is saved below together with the key and offset.
    const std::string& file = internal.Manifest[name] = MD5Hashing::HashString(name);
    package[fmt::format("{}/{}", GameResPath::BUNDLE_ROOT, file)] =
        Scramble(bundle, settings.scramble->key, settings.scramble->offset);
  }

  if (settings.scramble) {
    internal.ResConfusionKey = settings.scramble->key;
    internal.ResConfusionOffset = settings.scramble->offset;
    package[GameResPath::INTERNAL_RESCONFIG_FILE] = ZipLibUtils::Compress(ToJson(internal));
  }
  if (!settings.mini.empty()) {
    content.manifest.isMiniRes = true;
    package[GameResPath::MINIRESCONFIG_FILE] = ZipLibUtils::Compress(ToJson(left_out));
  }
}

// Clears what the new package might not overwrite, such as a bundle that no longer exists or a
// mini list that is no longer wanted. The old resources go only when new ones take their place.
void RemoveEarlierPackage(const std::string& out, bool with_resources) {
  FileHelper::DeleteFile(out + "/" + GameResPath::INTERNAL_RESCONFIG_FILE);
  FileHelper::DeleteFile(out + "/" + GameResPath::MINIRESCONFIG_FILE);
  FileHelper::DeleteDirectory(out + "/" + GameResPath::BUNDLE_ROOT, true);
  if (with_resources) FileHelper::DeleteDirectory(out + "/" + kResourcesFolder, true);
}

}  // namespace

void MakePackage(const Folders& sources, const Folders& resources, const std::string& out) {
  Content content = Content::Build(sources);
  Files package = ReadOverlay(sources, "package");
  // Without resource folders the outside references are not checked at all.
  if (!resources.empty()) AddResources(package, ReadOverlay(resources), content);
  AddBundles(package, content);
  package[GameResPath::SCRIPT_FILE] = content.scripts.GetEncryptByte();

  // A device wipes its downloads when the stamp changes, so it covers the whole package.
  package[GameResPath::RESCONFIG_FILE] = content.manifest.ToBytes(false);
  // The manifest cannot hold a stamp of its own final bytes, so the stamp is taken with a first
  // form of it in the package, which the next line replaces.
  content.manifest.BuildTime = BuildStamp(package);
  package[GameResPath::RESCONFIG_FILE] = content.manifest.ToBytes();

  // An existing manifest is the sign of an earlier package. Without one, nothing in the folder is
  // deleted, though files at the same paths are replaced.
  if (FileHelper::IsExist(out + "/" + GameResPath::RESCONFIG_FILE)) {
    RemoveEarlierPackage(out, !resources.empty());
  }
  WriteFiles(package, out);
}

}  // namespace skiff::Pack
