/*
 * Keeps an archive of scripts in memory, each compressed on its own, and moves it to and from one
 * enciphered file. LoadFrom and GetEncryptByte are mirror images, so a field added to one needs
 * its place in the other. MakePatch puts the difference of two archives into a third, and
 * MergePatch applies it, with an unpacked length of 0 standing for a deletion.
 */
#include "assets/formats/lua_script.h"

#include <fmt/core.h>

#include <filesystem>

#include "assets/formats/xxtea.h"
#include "core/build_settings.h"
#include "core/codecs/md5_hashing.h"
#include "core/files/file_helper.h"
#include "core/log/game_debug.h"
#include "engine/base/text.h"
#include "engine/content/lz4_block.h"
#include "engine/engine.h"

namespace skiff::AssetPipeline {

namespace {

// Two texts of at least a byte each and two 32-bit lengths: 10 bytes. LoadFrom hands this to
// ReadCount along with the number of entries.
constexpr size_t kLeastEntrySize = 2 + 2 * sizeof(int32_t);
constexpr size_t kTypicalArchiveSize = 2 << 20;
constexpr size_t kHashDigits = 32;

}  // namespace

Bytes LuaScript::LUA_KEY() {
  // The content tools run without an engine.
  return Engine::Current() ? BuildSettings::Current().LUA_KEY : BuildSettings().LUA_KEY;
}

Bytes LuaScript::Encrypt(BytesView bytes) { return Xxtea::Encrypt(bytes, LUA_KEY()); }

Bytes LuaScript::Decrypt(BytesView bytes) { return Xxtea::Decrypt(bytes, LUA_KEY()); }

// No file, or one that cannot be read, gives nothing. A damaged one throws the FormatError of
// LoadFrom, which the caller has to catch.
std::optional<LuaScript> LuaScript::CreataFrom(const std::string& path) {
  if (!FileHelper::IsExist(path)) return std::nullopt;
  std::optional<Bytes> bytes = FileHelper::ReadAllBytes(path);
  if (!bytes) return std::nullopt;
  LuaScript archive;
  archive.LoadFrom(*bytes);
  return archive;
}

void LuaScript::LoadFrom(BytesView bytes) {
  Bytes plain = Decrypt(bytes);
  ByteReader reader(plain);
  // Filled on the side and moved over at the end, so an exception halfway leaves the archive as it
  // was.
  LuaScript loaded;
  loaded.scriptVersion = reader.Read<int32_t>();
  for (size_t left = reader.ReadCount(kLeastEntrySize); left > 0; --left) {
    auto [place, is_new] = loaded.fileDict.try_emplace(std::string(reader.ReadText()));
    if (!is_new) throw FormatError("the archive holds " + place->first + " twice");
    LuaFileInfo& file = place->second;
    file.name = place->first;
    file.hash = reader.ReadText();
    file.uncompressLength = reader.Read<int32_t>();
    if (file.uncompressLength < 0) throw FormatError(file.name + " has a negative length");
    file.compressData = reader.Take(reader.ReadCount());
  }
  *this = std::move(loaded);
}

// Unlike CreataFrom, this logs a file that is missing or cannot be read, and keeps the present
// content.
void LuaScript::LoadFromFile(const std::string& path) {
  if (!FileHelper::IsExist(path)) {
    GameDebug::LogError("file not Exists " + path);
  } else if (std::optional<Bytes> bytes = FileHelper::ReadAllBytes(path)) {
    LoadFrom(*bytes);
  } else {
    GameDebug::LogError("load File error");
  }
}

// Unpacks anew on each call, as only the compressed block is kept.
std::optional<Bytes> LuaScript::Load(const std::string& name) const {
  auto found = fileDict.find(name);
  if (found == fileDict.end()) return std::nullopt;
  return Lz4Block::Decompress(found->second.compressData, found->second.uncompressLength);
}

// The version goes into the header only, and `scriptVersion` stays: an archive at 1 can be written
// out as 2.
Bytes LuaScript::GetEncryptByte(int version) const {
  ByteWriter writer;
  writer.bytes().reserve(kTypicalArchiveSize);
  writer.Write<int32_t>(version);
  writer.Write<int32_t>(int32_t(fileDict.size()));
  for (const auto& [name, file] : fileDict) {
    writer.WriteText(name);
    writer.WriteText(file.hash);
    writer.Write<int32_t>(file.uncompressLength);
    writer.Write<int32_t>(int32_t(file.compressData.size()));
    writer.Append(file.compressData);
  }
  return Encrypt(writer.bytes());
}

Bytes LuaScript::SaveToFile(const std::string& path, int version) const {
  Bytes bytes = GetEncryptByte(version);
  ReplaceFile(path, bytes);
  return bytes;
}

bool LuaScript::MergePatch(const LuaScript& patch) {
  // The patch must be strictly newer, so applying the same one twice fails the second time. This
  // is checked before anything changes.
  if (scriptVersion >= patch.scriptVersion) {
    GameDebug::LogError(fmt::format("Script Merge Error! ScriptVersion={} PatchVersion={}",
                                    scriptVersion, patch.scriptVersion));
    return false;
  }
  scriptVersion = patch.scriptVersion;
  std::string notes = fmt::format("MergePatch version={}\n", scriptVersion);
  for (const auto& [name, file] : patch.fileDict) {
    if (file.uncompressLength != 0) {
      fileDict[name] = file;
      // An entry with content replaces its namesake or is added. One with length 0 erases the
      // name, and does nothing if there is none.
      notes += fmt::format("+{} size={}\n", name, file.uncompressLength);
    } else if (fileDict.erase(name) > 0) {
      notes += fmt::format("-{}\n", name);
    }
  }
  GameDebug::Log(notes);
  return true;
}

// "test/a.lua" and "ui/test/a.lua" are left out, while "latest/a.lua" stays, since only a whole
// folder name counts.
bool LuaScript::IsScriptName(std::string_view name) {
  return (name.ends_with(".lua") || name.ends_with(".pb")) && !name.starts_with("test/") &&
         !Contains(name, "/test/");
}

void LuaScript::Add(const std::string& name, BytesView script) {
  // In a patch, an empty script would be taken for a deletion.
  if (script.empty() && name.ends_with(".lua")) script = "\n";
  Bytes block = Lz4Block::Compress(script);
  // The hash is that of the compressed block, which lets MakePatch compare scripts without
  // unpacking them. The length is that of the script itself, as Load needs it to unpack.
  fileDict[name] = {name, MD5Hashing::HashBytes(block), int32_t(script.size()), block};
}

void LuaScript::LoadFromDir(const std::string& luaDir) {
  // Scripts from before are dropped, but `scriptVersion` is kept.
  fileDict.clear();
  for (const auto& file : std::filesystem::recursive_directory_iterator(luaDir)) {
    // Names are relative to the folder and use forward slashes: "/src/ui/home.lua" below "/src"
    // becomes "ui/home.lua".
    std::string name = file.path().lexically_relative(luaDir).generic_string();
    if (file.is_regular_file() && IsScriptName(name)) Add(name, ReadFile(file.path()));
  }
}

// From an old archive with a and b to a new one with a changed a and c, the patch holds the new a,
// c and a deletion of b. Scripts with equal hashes are left out.
LuaScript LuaScript::MakePatch(const LuaScript& oldZip, const LuaScript& newZip) {
  LuaScript patch;
  patch.scriptVersion = newZip.scriptVersion;
  for (const auto& [name, file] : newZip.fileDict) {
    auto old = oldZip.fileDict.find(name);
    if (old == oldZip.fileDict.end() || old->second.hash != file.hash) patch.fileDict[name] = file;
  }
  for (const auto& [name, file] : oldZip.fileDict) {
    if (!newZip.fileDict.contains(name)) {
      // The length is not given and so stays 0, by which MergePatch knows a deletion. The zeros
      // only fill the place of a hash.
      patch.fileDict[name] = {name, std::string(kHashDigits, '0')};
    }
  }
  return patch;
}

}  // namespace skiff::AssetPipeline
