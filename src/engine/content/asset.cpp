/*
 * Picks a decoder by file extension and loads the package's resources through it. `AssetFormat`
 * objects fill the table of decoders; `Resources::Load` finds the file, hands it to `DecodeAsset`
 * and remembers the asset in a slot. A decoder may call back into `Load` for what its file refers
 * to, so loading is re-entrant.
 */
#include "engine/content/asset.h"

#include <fmt/core.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/host/host.h"

namespace skiff {
namespace {

namespace fs = std::filesystem;

std::map<std::string_view, AssetFormat::Decode>& Formats() {
  // Made on first use, so that `AssetFormat` objects at namespace scope can register in whatever
  // order they are initialized. The keys are views: the extensions must live as long as the
  // program, as literals do.
  static auto& formats = *new std::map<std::string_view, AssetFormat::Decode>;
  return formats;
}

struct LoadedResources {
  std::map<std::string, Ref<Object>> by_path;  // with and without extension
  std::set<std::string> loading;
};

// The file at `path`, or the first by name of those that have it as their stem.
std::optional<std::string> FindFile(const std::string& path) {
  std::error_code error;
  if (fs::is_regular_file(path, error)) return path;
  std::optional<std::string> found;
  // A missing folder sets `error`, which ends the search with nothing found.
  for (fs::directory_iterator at(fs::path(path).parent_path(), error), end; !error && at != end;
       at.increment(error)) {
    const std::string& candidate = at->path().native();
    if (FileStem(candidate) != FileName(path) || !at->is_regular_file(error)) continue;
    // A directory is listed in no particular order, so the smallest name wins: "logo.json" before
    // "logo.png".
    if (!found || candidate < *found) found = candidate;
  }
  return found;
}

std::string PathInPackage(const std::string& path) {
  return Host::Current().package_folder + "/resources/" + path;
}

}  // namespace

AssetFormat::AssetFormat(std::initializer_list<std::string_view> extensions, Decode decode) {
  for (std::string_view extension : extensions) Formats()[extension] = decode;
}

Object* DecodeAsset(const AssetFile& file) {
  try {
    auto format = Formats().find(ToLower(FileExtension(file.path)));
    Object& asset =
        format == Formats().end() ? Create<TextAsset>(Bytes(file.bytes)) : format->second(file);
    if (asset.name().empty()) asset.SetName(std::string(FileStem(file.path)));
    return &asset;
  } catch (const std::exception& failure) {
    Log::Error(fmt::format("Cannot load {}: {}", file.path, failure.what()));
    return nullptr;
  }
}

Object* Resources::Load(const std::string& path) {
  if (!StaysInside(path)) return nullptr;
  LoadedResources& loaded = Slot<LoadedResources>();
  std::string wanted = PathInPackage(path);
  // A null entry is no answer. It comes from a failed load, a circular reference or a destroyed
  // asset, and the file is then tried again.
  if (auto known = loaded.by_path.find(wanted); known != loaded.by_path.end() && known->second) {
    return known->second;
  }
  std::optional<std::string> file = FindFile(wanted);
  if (!file) return nullptr;

  // Loading may add other entries meanwhile, but a `std::map` leaves references to its elements
  // valid.
  Ref<Object>& asset = loaded.by_path[*file];
  // A file that is being loaded already has referred to itself, by whatever detour.
  if (!asset && loaded.loading.insert(*file).second) {
    AssetResolver find_asset = [](const std::string& other) { return Load(other); };
    // Cuts off the package's folder and keeps the extension that was found: "ui/logo" becomes
    // "ui/logo.png". `AssetFile` only views this string, so it must outlive the decoding.
    std::string own_path = file->substr(wanted.size() - path.size());
    Guarded([&] { asset = DecodeAsset({own_path, ReadFile(*file), find_asset}); });
    // Reached after a failure too, as `Guarded` catches it; otherwise the file could never be
    // tried again.
    loaded.loading.erase(*file);
  }
  // Also files the asset under the path as asked for, so that "ui/logo" and "ui/logo.png" share
  // one object.
  return loaded.by_path[wanted] = asset;
}

bool Resources::Exists(const std::string& path) {
  return StaysInside(path) && FindFile(PathInPackage(path)).has_value();
}

bool Resources::IsFolder(const std::string& path) {
  std::error_code error;
  return StaysInside(path) && fs::is_directory(PathInPackage(path), error);
}

}  // namespace skiff
