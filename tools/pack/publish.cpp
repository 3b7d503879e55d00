#include <fmt/core.h>

#include "assets/formats/script_version.h"
#include "core/codecs/md5_hashing.h"
#include "core/files/file_helper.h"
#include "core/files/game_res_path.h"
#include "pack/content.h"
#include "pack/pack.h"

namespace skiff::Pack {

namespace {

using namespace AssetPipeline;

std::string ScriptPath(const std::string& name) {
  return fmt::format("{}/{}", GameResPath::SCRIPT_ROOT, name);
}

// Reads a file that an earlier run published.
template <class Parse>
void ReadPublished(const std::string& path, Parse parse) {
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
  if (FileHelper::IsExist(record_path)) {
    ReadPublished(record_path, [&](BytesView json) { record = FromJson<ScriptVersion>(json); });
  }

  auto add = [&](const std::string& name, const LuaScript& archive) {
    const Bytes& file = files[ScriptPath(name)] = archive.GetEncryptByte();
    return ScriptInfo{name, int64_t(file.size()), MD5Hashing::HashBytes(file)};
  };
  auto add_patch = [&](const LuaScript& from, const LuaScript& to) {
    std::string key = ScriptVersion::PatchKey(from.scriptVersion, to.scriptVersion);
    record.Patchs[key] = add(key, LuaScript::MakePatch(from, to));
  };
  auto published = [&](int version) {
    LuaScript archive;
    ReadPublished(cdn + "/" + ScriptPath(ScriptVersion::ScriptKey(version)),
                  [&](BytesView bytes) { archive.LoadFrom(bytes); });
    return archive;
  };

  std::vector<int> versions = record.Versions();
  auto [before, after] = std::equal_range(versions.begin(), versions.end(), scripts.scriptVersion);
  if (before != versions.begin()) add_patch(published(before[-1]), scripts);
  if (after != versions.end()) add_patch(scripts, published(*after));
  std::string key = ScriptVersion::ScriptKey(scripts.scriptVersion);
  record.Scripts[key] = add(key, scripts);
  return record;
}

}  // namespace

void Publish(const Folders& sources, const std::string& cdn) {
  Content content = Content::Build(sources);
  Files files;
  for (const auto& [name, entry] : content.manifest.Manifest.entries()) {
    files[entry.GetRemotePath(GameResPath::REMOTE_BUNDLE_ROOT)] = content.RemoteFile(entry);
  }
  files[fmt::format("{}/{}", GameResPath::RESCONFIG_ROOT, content.manifest.ToRemoteName())] =
      content.manifest.ToBytes();
  ScriptVersion script_record = AddScripts(files, content.scripts, cdn);
  WriteFiles(files, cdn);

  // The records come last, so that a folder being served never names a file that it lacks.
  ReplaceFile(cdn + "/" + ScriptPath(ScriptVersion::GetFileName()), ToJson(script_record, true));
  std::string version_record = ToJson(content.settings.versionConfig, true);
  ReplaceFile(cdn + "/" + VersionConfig::GetTestFileName(), version_record);
  ReplaceFile(cdn + "/" + VersionConfig::GetFileName(), version_record);
}

}  // namespace skiff::Pack
