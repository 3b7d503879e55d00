// Where the Lua state gets its scripts: the data files first, then the script archive. The archive
// is read once, on first use, so that must come after the update.
#pragma once

#include <optional>
#include <string>

#include "assets/formats/lua_script.h"
#include "script/lua_state.h"

namespace skiff::AssetPipeline {

class LuaFileUtils : public ScriptSource {
 public:
  static LuaFileUtils& Instance();

  // An archive that is missing or damaged leaves only the data files.
  LuaFileUtils();

  std::optional<Bytes> ReadFile(const std::string& fileName) override;
  // Takes the name with its extension, and passes the data files over.
  std::optional<Bytes> ReadProto(const std::string& fileName) const;

  // Where a script is looked for, as messages put it.
  std::string FindFile(const std::string& fileName) const;
  std::string FindFileError(const std::string& fileName) override;

  // The script folder that a developer's "setting.txt", beside the data folder, names.
  static std::optional<std::string> GetDevelopLuaPath();

  // Without `isZip`, scripts are plain files below `luaPath`.
  bool isZip = true;
  std::string luaPath;
  std::optional<LuaScript> mainLuaScript;

 private:
  std::string Location(const std::string& fileName) const;
};

}  // namespace skiff::AssetPipeline
