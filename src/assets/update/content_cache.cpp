#include "assets/update/content_cache.h"

#include <filesystem>

#include "core/files/file_helper.h"
#include "core/files/game_res_path.h"
#include "core/log/game_debug.h"
#include "engine/base/text.h"
#include "engine/scene/on_thread_pool.h"
#include "settings/game_version.h"

namespace skiff::AssetPipeline {
namespace {

namespace fs = std::filesystem;

constexpr char kPatchBaseFile[] = "resConfigBase.jz";

void RemoveFile(const std::string& what, const std::string& path) {
  if (!FileHelper::IsExist(path)) return;
  GameDebug::Log("GameResource:Remove " + what + " File: " + path);
  fs::remove(path);
}

void RemoveFolder(const std::string& what, const std::string& path) {
  if (!fs::is_directory(path)) return;
  GameDebug::Log("GameResource:Remove " + what + " Folder: " + path);
  fs::remove_all(path);
}

// The folder holds the files of the manifest's bundles and of downloads under way, and nothing
// else: whatever a zipped bundle brought beside its own file goes too.
bool IsStale(const std::string& path, const std::string& root, const ResConfig& manifest) {
  if (IsTemporaryName(FileName(path))) return false;
  std::string_view name = std::string_view(path).substr(root.size() + 1);
  size_t mark = name.rfind('_');
  const ResInfo* entry = mark == name.npos ? nullptr : manifest.GetResInfo(name.substr(0, mark));
  return !entry || entry->GetABPath(root) != path;
}

// A refusal names the file.
ResConfig ReadManifest(const std::string& path) {
  Bytes bytes = ReadFile(path);
  try {
    return ResConfig::ReadFile(bytes);
  } catch (const FormatError& refusal) {
    throw FormatError(path + ": " + refusal.what());
  }
}

}  // namespace

void LoggingFailure(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& failure) {
    GameDebug::LogError(failure.what());
  }
}

std::string ContentCache::PathOf(std::string_view name) {
  return GameResPath::persistentDataPath() + "/" + std::string(name);
}

ResConfig& ContentCache::manifest() {
  if (!manifest_) throw std::logic_error("There is no current resource manifest");
  return *manifest_;
}

void ContentCache::LoadManifest() {
  std::string path = PathOf(GameResPath::RESCONFIG_FILE);
  std::optional<ResConfig> loaded;
  try {
    if (FileHelper::IsExist(path)) loaded = ReadManifest(path);
  } catch (const std::exception& refusal) {
    GameDebug::LogError(refusal.what());
    GameDebug::LogError("resConfig has Error, copy from package");
  }
  SetManifest(std::move(loaded));
  saved_ = manifest_.has_value();
}

void ContentCache::SetManifest(std::optional<ResConfig> manifest) {
  manifest_ = std::move(manifest);
  MarkChanged();
  PublishVersion();
}

void ContentCache::SetVersion(const ResPatchInfo& patch) {
  manifest().Version = patch.EndVer;
  manifest().svnVersion = patch.EndSvnVer;
  manifest().lz4CRC = patch.EndLz4CRC;
  manifest().lzmaCRC = patch.EndLzmaCRC;
  MarkChanged();
  PublishVersion();
}

void ContentCache::PublishVersion() {
  GameVersion::PublishContent(manifest_ ? manifest_->Version : 0,
                              manifest_ ? manifest_->svnVersion : 0);
}

void ContentCache::AddDownloaded(ResInfo entry, Durability durability) {
  entry.isPackageRes = false;
  manifest().Manifest.Set(std::move(entry));
  MarkChanged();
  if (durability == Durability::AtNextFlush) flushed_ = false;
}

Routine ContentCache::FlushBundles() {
  if (flushed_) co_return;
  auto flush = OnThreadPool([root = GameResPath::bundleRoot()] { FlushFiles(root); });
  co_await flush;
  flushed_ = true;
}

void ContentCache::SaveManifest() {
  if (!manifest_) return;
  if (!flushed_) FlushFiles(GameResPath::bundleRoot());
  flushed_ = true;
  manifest_->SaveFile(PathOf(GameResPath::RESCONFIG_FILE));
  saved_ = true;
}

void ContentCache::SaveMiniRecord() {
  if (!mini_record) return;
  FileHelper::SaveJsonObj(*mini_record, PathOf(GameResPath::MINIRESCONFIG_FILE), true);
}

void ContentCache::KeepPatchBase() {
  if (!PatchBase()) manifest().SaveFile(PathOf(kPatchBaseFile));
}

void ContentCache::DropPatchBase() { fs::remove(PathOf(kPatchBaseFile)); }

std::optional<ResConfig> ContentCache::PatchBase() {
  std::optional<ResConfig> base;
  LoggingFailure([&] {
    std::string path = PathOf(kPatchBaseFile);
    if (FileHelper::IsExist(path)) base = ReadManifest(path);
    // The run that completed its patch may have been killed before it could drop it.
    if (base && base->Version != manifest().Version) {
      base.reset();
      DropPatchBase();
    }
  });
  return base;
}

void ContentCache::SweepBundles() {
  std::string root = GameResPath::bundleRoot();
  if (!saved_) return;
  LoggingFailure([&] {
    if (!fs::is_directory(root)) return;
    std::vector<std::string> stale;
    std::vector<std::string> folders;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(root)) {
      if (file.is_directory()) {
        folders.push_back(file.path());
      } else if (IsStale(file.path(), root, manifest())) {
        stale.push_back(file.path());
      }
    }
    for (const std::string& path : stale) LoggingFailure([&] { fs::remove(path); });
    // Deepest first, so that a folder that held only empty folders goes as well. A folder that
    // still holds something stays.
    std::error_code not_empty;
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
      fs::remove(*folder, not_empty);
    }
  });
}

// The script goes before the manifest, whose presence would stop the next launch from wiping again,
// and the bundles after it.
void ContentCache::Wipe() {
  MarkChanged();
  LoggingFailure([&] {
    RemoveFile("scriptPath", PathOf(GameResPath::SCRIPT_FILE));
    RemoveFile("dataPath", PathOf(GameResPath::DATA_SCRIPT_FILE));
    RemoveFile("VersionConfig", PathOf(GameResPath::VERSIONCONFIG_FILE));
    RemoveFile("ResConfig", PathOf(GameResPath::RESCONFIG_FILE));
    DropPatchBase();
    RemoveFile("MiniResConfig", PathOf(GameResPath::MINIRESCONFIG_FILE));
    RemoveFolder("GameRes", GameResPath::bundleRoot());
    flushed_ = true;
    // The engine keeps no cache of its own beside that folder.
    GameDebug::Log("GameResource:Clean Cache True");
  });
}

void ContentCache::WipeModules() {
  LoggingFailure([] {
    RemoveFile("DllVersion", PathOf(GameResPath::DLLVERSION_FILE));
    RemoveFolder("DllBackupRoot", GameResPath::dllBackupRoot());
    RemoveFolder("DllRoot", GameResPath::dllRoot());
  });
}

bool ContentCache::IsNewerPackage() const {
  return !manifest_ || (packaged && manifest_->BuildTime != packaged->BuildTime);
}

bool ContentCache::IsDeferred(const std::string& bundle) const {
  return mini_record && mini_record->replaceResConfig.contains(bundle);
}

}  // namespace skiff::AssetPipeline
