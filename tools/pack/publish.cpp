/*
 * Adds a version to a CDN folder: bundles, manifest, script archive and patches are collected in
 * memory and written together, and then the records that name them are replaced. AddScripts reads
 * the folder before this, since the new script record extends the published one and the patches
 * are made against published archives. ContentPath works out the folder below the CDN's root from
 * the game's settings file.
 */
#include <fmt/core.h>

#include "assets/formats/script_version.h"
#include "core/codecs/md5_hashing.h"
#include "core/files/file_helper.h"
#include "core/files/game_res_path.h"
#include "pack/content.h"
#include "pack/pack.h"
#include "settings/game_setting.h"

namespace skiff::Pack {

namespace {

using namespace AssetPipeline;

std::string ScriptPath(const std::string& name) {
  return fmt::format("{}/{}", GameResPath::SCRIPT_ROOT, name);
}

// Puts the file's name into the error of a damaged one.
template <class Parse>
void ReadNaming(const std::string& path, Parse parse) {
  try {
    parse(ReadFile(path));
  } catch (const FormatError& failure) {
    throw FormatError(path + ": " + failure.what());
  }
}

// Adds the archive, and the patches that link it to the published versions on either side of it.
ScriptVersion AddScripts(Files& files, const LuaScript& scripts, const std::string& cdn) {
  ScriptVersion record;
  std::string record_path = cdn + "/" + ScriptPath(ScriptVersion::GetFileName());
  // A folder that was never published to has no record, so the record starts empty and no patch is
  // made.
  if (FileHelper::IsExist(record_path)) {
    ReadNaming(record_path, [&](BytesView json) { record = FromJson<ScriptVersion>(json); });
  }

  auto add = [&](const std::string& name, const LuaScript& archive) {
    // Size and MD5 are taken from the encrypted bytes, which are what is stored on the CDN.
    const Bytes& file = files[ScriptPath(name)] = archive.GetEncryptByte();
    return ScriptInfo{name, int64_t(file.size()), MD5Hashing::HashBytes(file)};
  };
  auto add_patch = [&](const LuaScript& from, const LuaScript& to) {
    std::string key = ScriptVersion::PatchKey(from.scriptVersion, to.scriptVersion);
    record.Patchs[key] = add(key, LuaScript::MakePatch(from, to));
  };
  auto published = [&](int version) {
    LuaScript archive;
    ReadNaming(cdn + "/" + ScriptPath(ScriptVersion::ScriptKey(version)),
               [&](BytesView bytes) { archive.LoadFrom(bytes); });
    return archive;
  };

  std::vector<int> versions = record.Versions();
  // Versions() has to be in ascending order for this. With 1, 3 and 5 published, a new 4 gets the
  // patches 3 to 4 and 4 to 5. Publishing 3 again makes the range cover 3 itself, so its
  // neighbours are 1 and 5.
  auto [before, after] = std::equal_range(versions.begin(), versions.end(), scripts.scriptVersion);
  if (before != versions.begin()) add_patch(published(before[-1]), scripts);
  if (after != versions.end()) add_patch(scripts, published(*after));
  std::string key = ScriptVersion::ScriptKey(scripts.scriptVersion);
  // Assigning by key lets a version that is published again replace its earlier entry.
  record.Scripts[key] = add(key, scripts);
  return record;
}

}  // namespace

std::string ContentPath(const Folders& sources) {
  std::string name = std::string("package/") + GameSetting::Config_ReadPathInAsset;
  // Searched from the last folder back, as later sources overlay earlier ones. The file is taken
  // whole from one folder, not merged key by key as pack.json is.
  auto holder = std::find_if(sources.rbegin(), sources.rend(), [&](const std::string& source) {
    return FileHelper::IsExist(source + "/" + name);
  });
  if (holder == sources.rend()) throw FormatError("No source has " + name);

  GameSettingData settings;
  ReadNaming(*holder + "/" + name,
             [&](BytesView json) { settings = FromJson<GameSettingData>(json); });
  // "resdir" becomes part of the path that is written to, so it is checked before the path is put
  // together.
  if (!StaysInside(settings.resdir)) throw FormatError(name + ": \"resdir\" leaves the CDN folder");
  return fmt::format("{}/{}/{}", settings.resdir, GameSetting::NameOf(settings.platformType),
                     GameSettingConst::StaticRes);
}

void Publish(const Folders& sources, const std::string& cdn) {
  Content content = Content::Build(sources);
  Files files;
  for (const auto& [name, entry] : content.manifest.Manifest.entries()) {
    // A zipped bundle is archived a second time here. The result must equal the one whose MD5 and
    // size the entry has, which holds because the archive carries a fixed date.
    files[entry.GetRemotePath(GameResPath::REMOTE_BUNDLE_ROOT)] = content.RemoteFile(entry);
  }
  files[fmt::format("{}/{}", GameResPath::RESCONFIG_ROOT, content.manifest.ToRemoteName())] =
      content.manifest.ToBytes();
  ScriptVersion script_record = AddScripts(files, content.scripts, cdn);
  // This returns once the files are on the disk, and the order of the steps below relies on that.
  WriteFiles(files, cdn);

  // The records come last, so that a folder being served never names a file that it lacks.
  ReplaceFile(cdn + "/" + ScriptPath(ScriptVersion::GetFileName()), ToJson(script_record, true));
  std::string version_record = ToJson(content.settings.versionConfig, true);
  ReplaceFile(cdn + "/" + VersionConfig::GetTestFileName(), version_record);
  ReplaceFile(cdn + "/" + VersionConfig::GetFileName(), version_record);
}

}  // namespace skiff::Pack
