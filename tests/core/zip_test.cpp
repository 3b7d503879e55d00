#include "core/codecs/base64.h"
#include "core/codecs/zip_lib_utils.h"
#include "core/codecs/zip_reader.h"
#include "core/files/io_helper.h"
#include "support/engine_test.h"
#include "support/process.h"

namespace skiff {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class ZipTest : public EngineTest {
 protected:
  // An archive by Python, in which each file holds its own name.
  std::string ArchiveOf(std::vector<std::string> names) {
    names.insert(names.begin(), {"python3", "-c", R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as archive:
  for name in sys.argv[2:]: archive.writestr(name, "" if name.endswith("/") else name))",
                                 archive});
    OutputOf(names);
    return archive;
  }

  std::string ListedByPython() {
    return OutputOf({"python3", "-c", R"(
import sys, zipfile
archive = zipfile.ZipFile(sys.argv[1])
for name in archive.namelist(): sys.stdout.buffer.write(name.encode() + b"=" + archive.read(name) + b" "))",
                     archive});
  }

  std::string archive = data / "archive.zip";
};

TEST_F(ZipTest, UnzipsOnlyInsideItsFolder) {
  ArchiveOf({"empty/", "sub/图.txt", "kept", "../escaped", "a/../../escaped", data / "escaped"});
  data.Write("out/kept", "older");
  ZipLibUtils::UnZip(archive, data / "out", "", false);
  EXPECT_EQ(ReadFile(data / "out/sub/图.txt"), "sub/图.txt");
  EXPECT_EQ(ReadFile(data / "out/kept"), "older");
  EXPECT_TRUE(IOHelper::Exists(data / "out/empty"));

  ZipLibUtils::UnZip(archive, data / "out", "", true);
  EXPECT_EQ(ReadFile(data / "out/kept"), "kept");

  ZipReader reader = ZipReader::OpenFile(archive);
  EXPECT_THROW(reader.Extract(*reader.Find("../escaped"), data / "out"), FormatError);
  EXPECT_FALSE(IOHelper::Exists(data / "escaped"));
}

TEST_F(ZipTest, UnzipsIntoMemoryByFileName) {
  Bytes bytes = ReadFile(ArchiveOf({"one/", "one/a", "two/a", "b"}));
  EXPECT_THAT(ZipLibUtils::UnZipFromByte(bytes, "at/", ""),
              ElementsAre(Pair("at/a", "one/a"), Pair("at/b", "b")));
}

TEST_F(ZipTest, APasswordOpensEncryptedEntries) {
  // Made with `zip -P sesame`: the file "secret" holds "treasure".
  Bytes bytes = DecodeBase64(
      "UEsDBAoACQAAAFiHml1/asXBFAAAAAgAAAAGAAAAc2VjcmV0KXRwfDI5REH/fqF+JAUO64304L9QSwcIf2rFwRQA"
      "AAAIAAAAUEsBAh4DCgAJAAAAWIeaXX9qxcEUAAAACAAAAAYAAAAAAAAAAQAAAKSBAAAAAHNlY3JldFBLBQYAAAAA"
      "AQABADQAAABIAAAAAAA=");
  EXPECT_THAT(ZipLibUtils::UnZipFromByte(bytes, "", "sesame"),
              ElementsAre(Pair("secret", "treasure")));
  EXPECT_THROW(ZipLibUtils::UnZipFromByte(bytes, "", "wrong"), FormatError);
  EXPECT_THROW(ZipLibUtils::UnZipFromByte(bytes, "", ""), FormatError);
}

TEST_F(ZipTest, ADamagedArchiveNeverGivesWrongBytesOrAFile) {
  const std::string name = "entry";
  const Bytes sound = ReadFile(ArchiveOf({name}));
  EXPECT_THROW(ZipReader::OpenBytes(""), FormatError);
  EXPECT_THROW(ZipReader::OpenFile(data / "missing"), FormatError);
  ZipReader whole = ZipReader::OpenBytes(sound);
  EXPECT_THROW(whole.Read(whole.At(0), name.size() - 1), FormatError);

  int refused = 0;
  for (size_t at = 0; at < sound.size(); ++at) {
    Bytes damaged = sound;
    damaged[at] ^= 0x55;
    try {
      ZipReader reader = ZipReader::OpenBytes(damaged);
      if (auto entry = reader.Find(name)) {
        EXPECT_EQ(ReadFile(reader.Extract(*entry, data.path(), Durability::AtNextFlush)), name)
            << at;
        IOHelper::Delete(data / name);
      }
    } catch (const FormatError&) {
      ++refused;
      EXPECT_FALSE(IOHelper::Exists(data / name)) << at;
    }
  }
  EXPECT_GT(refused, 20);
}

TEST_F(ZipTest, PythonReadsTheArchivesThatWeWrite) {
  ZipLibUtils::ZipFile(data.Write("in/图", "picture"), archive, 0);
  EXPECT_EQ(ListedByPython(), "图=picture ");

  data.Write("in/a", "text");
  data.Write("in/sub/b", "passed over");
  ZipLibUtils::ZipFileDirectory(data / "in", archive);
  EXPECT_EQ(ListedByPython(), "a=text 图=picture ");

  ZipLibUtils::ZipFileDirectory(package.path(), archive);
  EXPECT_EQ(ListedByPython(), "");

  EXPECT_THAT(
      [&] { ZipLibUtils::ZipFile("nothing", archive); },
      testing::ThrowsMessage<std::system_error>(HasSubstr("指定要压缩的文件: nothing 不存在!")));
}

TEST_F(ZipTest, AFileThatDoesNotInflateLeavesTheDestination) {
  std::string plain = data.Write("plain", "content");
  EXPECT_TRUE(ZipLibUtils::CompressFile(plain, data / "packed"));
  EXPECT_TRUE(ZipLibUtils::UnCompressFile(data / "packed", data / "again"));
  EXPECT_FALSE(ZipLibUtils::UnCompressFile(plain, data / "again"));
  EXPECT_TRUE(TakeError("damaged compressed data"));
  EXPECT_EQ(ReadFile(data / "again"), "content");
}

}  // namespace
}  // namespace skiff
