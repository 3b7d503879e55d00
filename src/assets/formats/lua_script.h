// A script archive in memory: the file "script", or a patch to it. Scripts stay compressed until
// they are asked for.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/bytes.h"

namespace skiff::AssetPipeline {

class LuaScript {
 public:
  struct LuaFileInfo {
    std::string name;
    std::string hash;              // the MD5 of `compressData`
    int32_t uncompressLength = 0;  // in a patch, 0 deletes the script
    Bytes compressData;            // one LZ4 block
  };

  // The build setting that archives are enciphered with.
  static Bytes LUA_KEY();
  static Bytes Encrypt(BytesView bytes);
  static Bytes Decrypt(BytesView bytes);

  // None when the file is missing or cannot be read; throws when it is damaged.
  static std::optional<LuaScript> CreataFrom(const std::string& path);
  // Throws `FormatError` on a damaged archive, and then changes nothing.
  void LoadFrom(BytesView bytes);
  // The same, but a file that is missing or cannot be read is only logged.
  void LoadFromFile(const std::string& path);

  // None when there is no such script; throws `FormatError` when it is damaged.
  std::optional<Bytes> Load(const std::string& name) const;

  // The archive's file.
  Bytes GetEncryptByte() const { return GetEncryptByte(scriptVersion); }
  Bytes GetEncryptByte(int version) const;
  Bytes SaveToFile(const std::string& path) const { return SaveToFile(path, scriptVersion); }
  Bytes SaveToFile(const std::string& path, int version) const;

  // A patch that is not newer is logged and changes nothing; the result is then false.
  bool MergePatch(const LuaScript& patch);

  // For the content tools. An archive takes the ".lua" and ".pb" files outside "test" folders.
  static bool IsScriptName(std::string_view name);
  void Add(const std::string& name, BytesView script);
  void LoadFromDir(const std::string& luaDir);
  static LuaScript MakePatch(const LuaScript& oldZip, const LuaScript& newZip);

  int scriptVersion = 0;
  // Sorted byte-wise, as in the file, so that a merged archive equals the full one.
  std::map<std::string, LuaFileInfo> fileDict;
};

}  // namespace skiff::AssetPipeline
