/*
 * Reads single scripts from the data folder under the persistent path. A lookup skips the leading
 * tag bytes, opens the rest as a ZIP archive and takes the entry that bears the file's own name.
 * The dump runs that lookup over the folder's regular files and writes out what it yields.
 */
#include "assets/formats/lua_zip.h"

#include <fmt/core.h>

#include <filesystem>

#include "core/codecs/zip_reader.h"
#include "core/files/file_helper.h"
#include "core/files/game_res_path.h"
#include "core/log/game_debug.h"
#include "engine/base/log.h"

namespace skiff::AssetPipeline::LuaZip {

namespace {

std::string DataFolder() {
  return fmt::format("{}/{}/", GameResPath::persistentDataPath(), GameResPath::DATA_SCRIPT_FILE);
}

}  // namespace

std::optional<Bytes> LoadFile(const std::string& name) {
  std::string path = DataFolder() + name;
  if (!StaysInside(name) || !FileHelper::IsExist(path)) return std::nullopt;
  std::optional<Bytes> bytes = FileHelper::ReadAllBytes(path);
  // A file of just the tag bytes leaves nothing to open as an archive, so it yields none.
  if (!bytes || bytes->size() <= TAG_COUNT) return std::nullopt;

  ZipReader archive = ZipReader::OpenBytes(BytesView(*bytes).substr(TAG_COUNT));
  std::optional<ZipReader::Entry> entry = archive.Find(name);
  return entry ? std::optional(archive.Read(*entry)) : std::nullopt;
}

void DumpAllFile() {
  std::string dump_folder = GameResPath::persistentDataPath() + "/dataout/";
  FileHelper::DeleteDirectory(dump_folder, true);
  FileHelper::CreateDirectory(dump_folder);

  // With an error code, a folder that cannot be opened gives an empty iteration instead of an
  // exception.
  std::error_code no_data_folder;
  for (const auto& file : std::filesystem::directory_iterator(DataFolder(), no_data_folder)) {
    if (!file.is_regular_file()) continue;
    std::string name = file.path().stem();
    std::optional<Bytes> script;
    Guarded([&] { script = LoadFile(name); });
    if (script) {
      FileHelper::WriteAllBytes(dump_folder + name, *script, Durability::AtNextFlush);
    } else {
      GameDebug::LogError("explore data Config error" + name);
    }
  }
}

}  // namespace skiff::AssetPipeline::LuaZip
