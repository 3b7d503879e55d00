/*
 * Checks the cipher, the script archive and the lookup of scripts. Expected bytes are written by
 * hand or made by outside tools where possible, so that a mistake shared by reader and writer
 * still shows. Later tests put files into the data folder and ask for scripts as the game would,
 * through a Lua state, and claim the logged errors with TakeError.
 */
#include "assets/formats/lua_script.h"

#include "assets/formats/lua_file_utils.h"
#include "assets/formats/lua_zip.h"
#include "assets/formats/xxtea.h"
#include "core/build_settings.h"
#include "core/codecs/md5_hashing.h"
#include "engine/base/files.h"
#include "support/engine_test.h"
#include "support/process.h"

namespace skiff::AssetPipeline {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::Key;

LuaScript ArchiveOf(int version, const std::map<std::string, Bytes>& scripts) {
  LuaScript archive;
  archive.scriptVersion = version;
  for (const auto& [name, script] : scripts) archive.Add(name, script);
  return archive;
}

// The mark "TAG!" followed by a zip of one entry, which Python writes so that the reader is tested
// against a foreign zip.
Bytes DataFile(const std::string& entry, const std::string& script) {
  return "TAG!" + OutputOf({"python3", "-c", R"(
import io, sys, zipfile
out = io.BytesIO()
with zipfile.ZipFile(out, 'w', zipfile.ZIP_DEFLATED) as archive: archive.writestr(*sys.argv[1:])
sys.stdout.buffer.write(out.getvalue())
)",
                            entry, script});
}

TEST(XxteaTest, GivesThePublishedCipherText) {
  // These 31 bytes are padded to 32 and gain one word, hence 36 bytes of cipher text.
  Bytes plain = "Hello World! 你好，中国！";
  Bytes enciphered = OutputOf({"base64", "-d"}, "QncB1C0rHQoZ1eRiPM4dsZtRi9pNrp7sqvX76cFXvrrIHXL6");
  EXPECT_EQ(Xxtea::Encrypt(plain, "1234567890"), enciphered);
  EXPECT_EQ(Xxtea::Decrypt(enciphered, "1234567890"), plain);
  EXPECT_THROW(Xxtea::Decrypt(enciphered, "another key"), FormatError);
  // Without its first byte the text is no whole number of words.
  EXPECT_THROW(Xxtea::Decrypt(enciphered.substr(1), "1234567890"), FormatError);
  // One word is fewer than the two that the cipher needs.
  EXPECT_THROW(Xxtea::Decrypt(enciphered.substr(0, 4), "1234567890"), FormatError);
}

TEST(XxteaTest, PadsToWholeWordsAndAddsOne) {
  for (size_t length = 0; length < 10; ++length) {
    Bytes plain(length, '\xF0');
    Bytes enciphered = Xxtea::Encrypt(plain, "key");
    // Lengths 1 to 4 give 8 bytes and 5 to 8 give 12, while an empty text stays empty.
    EXPECT_EQ(enciphered.size(), length == 0 ? 0 : 4 * ((length + 3) / 4 + 1));
    EXPECT_EQ(Xxtea::Decrypt(enciphered, "key"), plain);
  }
}

using LuaScriptTest = EngineTest;

TEST_F(LuaScriptTest, HasTheDocumentedLayoutUnderTheBuildsKey) {
  BuildSettings::Current().LUA_KEY = "this build's key";
  // Name and hash each follow a byte with their length, 5 and 32. Then come the script's length,
  // 2, and that of its stored form, 3, as little-endian words. The hash is taken of the stored
  // form, not of the script. The suffix `s` keeps the zero bytes, at which a plain literal would
  // end.
  Bytes entry = "\5a.lua\x20" + MD5Hashing::HashBytes("\x20hi") + "\2\0\0\0\3\0\0\0\x20hi"s;
  Bytes plain = "\7\0\0\0\1\0\0\0"s + entry;
  EXPECT_EQ(ArchiveOf(7, {{"a.lua", "hi"}}).GetEncryptByte(),
            Xxtea::Encrypt(plain, "this build's key"));

  LuaScript archive;
  archive.LoadFrom(LuaScript::Encrypt(plain));
  // One name listed twice, a count far beyond the bytes present, and then the sound bytes cut
  // short at each length.
  std::vector<Bytes> damaged = {"\7\0\0\0\2\0\0\0"s + entry + entry, "\7\0\0\0\xFF\xFF\xFF\x7F"s};
  for (size_t length = 0; length < plain.size(); ++length)
    damaged.push_back(plain.substr(0, length));
  for (const Bytes& bytes : damaged) {
    EXPECT_THROW(archive.LoadFrom(LuaScript::Encrypt(bytes)), FormatError);
  }
  // The failed loads must have left the archive as the first one made it.
  EXPECT_EQ(archive.scriptVersion, 7);
  EXPECT_EQ(archive.Load("a.lua"), "hi");
  EXPECT_EQ(archive.Load("a"), std::nullopt);

  // The script has 2 bytes, so a length one too small, one too large or huge must be refused.
  for (int length : {1, 3, 2'000'000'000}) {
    archive.fileDict["a.lua"].uncompressLength = length;
    EXPECT_THROW(archive.Load("a.lua"), FormatError);
  }
}

TEST_F(LuaScriptTest, AMergedArchiveIsByteForByteTheFullOne) {
  LuaScript older = ArchiveOf(7, {{"same.lua", "1"}, {"changed.lua", "2"}, {"gone.lua", "3"}});
  LuaScript newer =
      ArchiveOf(8, {{"same.lua", "1"}, {"changed.lua", "4"}, {"Z.lua", "5"}, {"empty.lua", ""}});
  LuaScript patch;
  patch.LoadFrom(LuaScript::MakePatch(older, newer).GetEncryptByte());
  // The patch leaves out what is the same and names the deleted script too. Order is by byte, so
  // "Z" comes before the small letters.
  EXPECT_THAT(patch.fileDict,
              ElementsAre(Key("Z.lua"), Key("changed.lua"), Key("empty.lua"), Key("gone.lua")));
  // An entry without content, for a script that the older archive lacks, must not add one.
  patch.fileDict["never there.lua"] = {};

  EXPECT_TRUE(older.MergePatch(patch));
  EXPECT_EQ(older.GetEncryptByte(), newer.GetEncryptByte());
  // The archive is at version 8 by now, so a patch to version 8 is refused and changes nothing.
  EXPECT_FALSE(older.MergePatch(ArchiveOf(8, {{"late.lua", "6"}})));
  EXPECT_TRUE(TakeError("Script Merge Error! ScriptVersion=8 PatchVersion=8"));
  EXPECT_EQ(older.GetEncryptByte(), newer.GetEncryptByte());
}

TEST_F(LuaScriptTest, TakesScriptsAndProtocolsFromAFolder) {
  // A folder "test" is left out at any depth, but "contest" is not. The root lies in a "test"
  // itself, so only the path below it may count.
  for (auto name :
       {"a/b.lua", "p.pb", "notes.txt", "test/t.lua", "a/test/t.lua", "contest/c.lua"}) {
    data.Write("test/lua/"s + name, "x");
  }
  LuaScript archive;
  archive.LoadFromDir(data / "test/lua");
  EXPECT_THAT(archive.fileDict, ElementsAre(Key("a/b.lua"), Key("contest/c.lua"), Key("p.pb")));
}

TEST_F(LuaScriptTest, DataFilesShadowTheArchive) {
  ArchiveOf(1, {{"a/x.lua", "return 'archive'"},
                {"a/tag.lua", "return 'archive'"},
                {"other.lua", "return 'archive'"},
                {"x", "protocol"}})
      .SaveToFile(data / "script");
  data.Write("data/x", DataFile("x", "return 'data'"));
  data.Write("data/tag", "TAG!");
  // The entry inside must bear the file's own name; under another name the zip is passed over.
  data.Write("data/other", DataFile("misnamed", "return 'data'"));
  data.Write("data/damaged", "TAG!junk");

  LuaState lua(&LuaFileUtils::Instance());
  auto require = [&](const std::string& name) {
    // With pcall, the second result is either the script's value or the error text.
    return lua.Run("return select(2, pcall(require, '" + name + "'))").ToString();
  };
  EXPECT_EQ(require("a.x"), "data");
  // Data files go by the last part of the name, so "b.x" finds data/x though the archive has no
  // such script.
  EXPECT_EQ(require("b.x"), "data");
  EXPECT_EQ(require("a.tag"), "archive");
  EXPECT_EQ(require("other"), "archive");
  EXPECT_THAT(require("a.missing"), testing::HasSubstr(" scriptZip: a/missing.lua"));
  EXPECT_THROW(lua.Run("require 'damaged'"), ScriptError);
  // Protocols come from the archive even where a data file has the same name.
  EXPECT_EQ(LuaFileUtils::Instance().ReadProto("x"), "protocol");

  data.Write("dataout/stale", "");
  LuaZip::DumpAllFile();
  // The dump clears out the stale file and writes just the one data file that can be read.
  EXPECT_EQ(OutputOf({"ls", data / "dataout"}), "x\n");
  EXPECT_EQ(ReadFile(data / "dataout/x"), "return 'data'");
  EXPECT_TRUE(TakeError("explore data Config errorother"));
  AllowErrors("");
}

TEST_F(LuaScriptTest, AMissingOrDamagedArchiveHasNoScripts) {
  EXPECT_EQ(LuaFileUtils::Instance().ReadFile("main"), std::nullopt);
  data.Write("script", "not an archive");
  // The new launch makes the damaged file be met at start-up, in place of a missing one.
  Relaunch();
  EXPECT_EQ(LuaFileUtils::Instance().ReadFile("main"), std::nullopt);
  EXPECT_TRUE(TakeError("Cannot load the script archive"));
}

}  // namespace
}  // namespace skiff::AssetPipeline
