/*
 * Finds the bytes of a script for the Lua state and words the places searched for its messages.
 * ReadFile asks LuaZip first and falls back to ReadProto, where `isZip` chooses between the
 * archive and the folder. The constructor loads the archive, so a file replaced later goes
 * unnoticed by that instance.
 */
#include "assets/formats/lua_file_utils.h"

#include <fmt/core.h>

#include "assets/formats/lua_zip.h"
#include "core/files/file_helper.h"
#include "core/files/game_res_path.h"
#include "core/log/game_debug.h"
#include "engine/base/text.h"
#include "engine/host/host.h"

namespace skiff::AssetPipeline {

namespace {

struct BuildSetting {
  void MapJson(JsonFields& fields) { fields("lua", lua); }

  std::optional<std::string> lua;
};

}  // namespace

LuaFileUtils& LuaFileUtils::Instance() { return Slot<LuaFileUtils>(); }

LuaFileUtils::LuaFileUtils() {
  std::string path = GameResPath::persistentDataPath() + "/" + GameResPath::SCRIPT_FILE;
  try {
    // A missing file gives an empty `mainLuaScript` without an error in the log; only a damaged
    // one is reported.
    mainLuaScript = LuaScript::CreataFrom(path);
  } catch (const FormatError& failure) {
    GameDebug::LogError(fmt::format("Cannot load the script archive {}: {}", path, failure.what()));
  }
  GameDebug::Log("InitScriptMode luaPackage=True scriptFile=" + path);
}

std::optional<Bytes> LuaFileUtils::ReadFile(const std::string& fileName) {
  std::optional<Bytes> data_file = LuaZip::LoadFile(std::string(FileName(fileName)));
  return data_file ? data_file : ReadProto(fileName + ".lua");
}

std::optional<Bytes> LuaFileUtils::ReadProto(const std::string& fileName) const {
  // The two sources exclude each other: with `isZip` set, a script that the archive lacks is not
  // looked for in `luaPath`.
  if (isZip) return mainLuaScript ? mainLuaScript->Load(fileName) : std::nullopt;
  std::string path = luaPath + "/" + fileName;
  return FileHelper::IsExist(path) ? FileHelper::ReadAllBytes(path) : std::nullopt;
}

std::string LuaFileUtils::FindFile(const std::string& fileName) const {
  return isZip && !fileName.empty() ? " " + Location(fileName) : Location(fileName);
}

std::string LuaFileUtils::FindFileError(const std::string& fileName) { return Location(fileName); }

// For "main" this gives " scriptZip: main.lua", or " /lua/main.lua" when scripts are plain files
// below "/lua". FindFile puts one more space before the first form.
std::string LuaFileUtils::Location(const std::string& fileName) const {
  if (fileName.empty()) return "";
  return isZip ? fmt::format(" scriptZip: {}.lua", fileName)
               : fmt::format(" {}/{}.lua", luaPath, fileName);
}

std::optional<std::string> LuaFileUtils::GetDevelopLuaPath() {
  const std::string& data_folder = Host::Current().data_folder;
  // The data folder "/game/data" leads to "/game/setting.txt".
  std::string path = data_folder.substr(0, data_folder.rfind('/')) + "/setting.txt";
  if (!FileHelper::IsExist(path)) return std::nullopt;
  auto setting = FileHelper::ReadJsonFile<BuildSetting>(path);
  if (!setting || !setting->lua) return std::nullopt;
  // A leading slash means below the data folder, so "/lua" gives "/game/data/lua". Any other value
  // is used as it stands.
  return setting->lua->starts_with('/') ? data_folder + *setting->lua : *setting->lua;
}

}  // namespace skiff::AssetPipeline
