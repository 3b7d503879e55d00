/*
 * Checks the file helpers on real folders: saving and reading records, copying and moving, script
 * handles, platform roots and packaged files. The `data` folder takes what a test writes and
 * `package` stands for the shipped files. Much of it is about failure: a write, copy or move that
 * cannot be completed must leave the existing file as it was. Failures surface as an exception, a
 * logged error or an empty result, depending on the helper.
 */
#include <sys/resource.h>

#include <csignal>

#include "core/codecs/byte_array.h"
#include "core/codecs/zip_lib_utils.h"
#include "core/files/file_helper.h"
#include "core/files/game_res_path.h"
#include "core/files/io_helper.h"
#include "core/files/package_files.h"
#include "engine/base/text.h"
#include "engine/render/texture.h"
#include "engine/web/web_request.h"
#include "support/script_test.h"

namespace skiff {
namespace {

using AssetPipeline::internalResConfig;
using testing::ElementsAre;
using testing::HasSubstr;

class FilesTest : public ScriptTest {
 protected:
  // Scripts build paths as root .. "name", so the slash has to be part of the global.
  FilesTest() { SetGlobal("root", data.path() + "/"); }
};

// While it lives, no file grows beyond 100 bytes.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before_);
    // Lowers the soft limit and keeps the hard one, since an unprivileged process could not raise
    // that again in the destructor.
    rlimit tight{100, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit before_;
  // By default SIGXFSZ ends the process; when it is ignored, the oversized write fails with an
  // error instead. As a member initializer this runs before the constructor body sets the limit,
  // and the destructor undoes the two in reverse order.
  void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(FilesTest, ARecordIsSavedOutOfTheBackupAndReadBack) {
  std::vector<std::string> excluded;
  Host::Current().exclude_from_backup = [&](const std::string& path) { excluded.push_back(path); };
  std::string path = data / "new/folders/record.jz";
  // Neither parent folder exists yet, so saving has to create them. The last argument asks for
  // compression, as the Uncompress below shows.
  FileHelper::SaveJsonObj(std::vector{1, 2}, path, true);

  EXPECT_THAT(excluded, ElementsAre(path));
  EXPECT_EQ(ZipLibUtils::Uncompress(ReadFile(path)), "[1,2]");
  EXPECT_EQ(FileHelper::ReadJsonFile<std::vector<int>>(path, true), (std::vector{1, 2}));
  // Without the flag the compressed bytes go to the JSON parser as they are, which logs an error
  // and yields no value.
  EXPECT_FALSE(FileHelper::ReadJsonFile<std::vector<int>>(path));
  EXPECT_TRUE(TakeError("parse error"));
  EXPECT_FALSE(FileHelper::ReadJsonFile<std::vector<int>>(data / "missing"));
  EXPECT_TRUE(TakeError("missing"));
}

TEST_F(FilesTest, AFullDiskLeavesTheOldFileAndNothingElse) {
  std::string kept = data.Write("kept", "old");
  // Must be written before the limit applies, as 1000 bytes exceed 100. It lies in the other
  // folder so that the listing of `data` below can hold `kept` alone.
  std::string large = package.Write("large", Bytes(1000, 'x'));
  {
    FullDisk full;
    EXPECT_THROW(FileHelper::WriteAllBytes(kept, Bytes(1000, 'x')), std::system_error);
    IOHelper::Copy(large, kept);
  }
  EXPECT_TRUE(TakeError("Copy Error " + large + " " + kept));
  EXPECT_TRUE(TakeError("too large"));
  EXPECT_EQ(ReadFile(kept), "old");
  // Also proves that no partly written temporary file stays behind.
  EXPECT_THAT(*IOHelper::GetFiles(data.path()), ElementsAre(kept));
}

TEST_F(FilesTest, APictureIsWrittenDownloadedAndDecodedAgain) {
  using FileHelper::ImageFormat;
  const Color red{1, 0, 0, 1};
  Texture& picture = Create<Texture>(3, 2);
  // A corner pixel of the 3 by 2 picture, so a flipped or transposed image would not match.
  picture.SetPixel(2, 1, red);
  FileHelper::WriteAllBytes(data / "a.png", &picture, ImageFormat::PNG, 0);
  FileHelper::WriteAllBytes(data / "a.jpg", &picture, ImageFormat::JPG, 80);
  // JPG is lossy, so only its opening bytes are checked; the exact colour is compared through the
  // PNG.
  EXPECT_TRUE(ReadFile(data / "a.jpg").starts_with("\xFF\xD8"));

  auto found = WebRequest::Get(FileHelper::GetLocalFileUrl(data / "a.png"));
  auto missing = WebRequest::Get(FileHelper::GetLocalFileUrl(data / "missing"));
  // An ASSERT, because the lines below use the results of both finished requests.
  ASSERT_TRUE(StepUntil([&] { return found->done() && missing->done(); }));
  EXPECT_EQ(ByteArray::CreateFromWWW(found.get())->ToTexture2D()->GetPixel(2, 1), red);
  EXPECT_EQ(ByteArray::CreateFromWWW(missing.get()), nullptr);
  EXPECT_THROW(FileHelper::WriteAllBytes(data / "a.png", *missing), std::runtime_error);
}

TEST_F(FilesTest, ScriptsCopyMoveAndClear) {
  data.Write("a", "first");
  data.Write("b", "second");
  data.Write("full/sub/file", "deep");
  // Moving onto "b" replaces it. The path "b\0.tmp" must not be cut at its NUL, or "b" itself
  // would be deleted, and a nil source must leave "b" untouched as well.
  Run(R"(
    IOHelper.Copy(root .. "a", root .. "new/copy")
    IOHelper.Move(root .. "a", root .. "b")
    IOHelper.Move(root .. "full", root .. "other/moved")
    assert(IOHelper.Exists(root .. "other/moved/sub/file") and not IOHelper.Exists(root .. "a"))
    IOHelper.ClearDirectory(root .. "other")
    assert(IOHelper.Exists(root .. "other") and not IOHelper.Exists(root .. "other/moved"))
    IOHelper.Delete(root .. "other")
    IOHelper.Delete(root .. "b\0.tmp")
    IOHelper.Copy(nil, root .. "b")
    IOHelper.Move(nil, root .. "b")
    assert(not IOHelper.Exists(root .. "other") and not IOHelper.Exists(nil)))");
  EXPECT_EQ(ReadFile(data / "new/copy"), "first");
  EXPECT_EQ(ReadFile(data / "b"), "first");
}

TEST_F(FilesTest, NoCopyOrMoveCostsAFile) {
  std::string file = data.Write("folder/file", "content");
  // Names the same file by another spelling, so comparing the two strings would not reveal a copy
  // onto itself.
  std::string alias = data / "folder/./file";
  IOHelper::Copy(file, alias);
  IOHelper::CopyFile(file, alias);
  IOHelper::Move(file, alias);
  IOHelper::Move(data / "missing", file);
  // The target lies inside the source, so the copy must not descend into what it is creating. The
  // backslash counts as a folder separator.
  IOHelper::CopyDirectory(data / "folder", data / "folder\\inner");
  EXPECT_EQ(ReadFile(data / "folder/inner/file"), "content");

  IOHelper::Move(data / "folder/inner", file);
  EXPECT_TRUE(TakeError("Move Error"));
  EXPECT_TRUE(TakeError("cannot move"));
  // The explicit length 5 keeps the leading NUL; without it the suffix would be empty and the
  // target would be the existing file.
  IOHelper::Move(data.Write("other", "other"), file + std::string("\0.old", 5));
  EXPECT_TRUE(TakeError("Move Error") && TakeError("Could not write"));
  EXPECT_EQ(ReadFile(file), "content");
}

TEST_F(FilesTest, ScriptsWriteAndReadThroughHandles) {
  data.Write("marked", "\xEF\xBB\xBFtext");
  // Paths that cannot be opened here give nil, and a leading byte order mark is dropped. Writes of
  // nil, of compressed text to a text handle or after Close change nothing. The byte handle reads
  // back its own "\0\255" and appends it, which doubles the content without a Close in between.
  Run(R"(
    assert(FileHandler.OpenText(root .. "none") == nil and FileHandler.AppendText(root) == nil)
    assert(FileHandler.CreateText("") == nil and FileHandler.OpenByte(nil) == nil)
    assert(FileHandler.OpenText(root .. "marked"):ReadText() == "text")

    local text = FileHandler.CreateText(root .. "new/text")
    text:WriteText("游")
    text:WriteText(nil)
    text:WriteCompressText("not for a text file")
    text:Close()
    text:WriteText("closed")
    FileHandler.AppendText(root .. "new/text"):WriteText("戏")
    assert(FileHandler.OpenText(root .. "new/text"):ReadText() == "游戏")

    local bytes = FileHandler.CreateByte(root .. "bytes")
    bytes:WriteStringToByte("\0\255")
    bytes:WriteByte(FileHandler.OpenByte(root .. "bytes"):ReadByte())
    assert(FileHandler.OpenByte(root .. "bytes"):ReadByteToString() == "\0\255\0\255")
    assert(bytes:ReadByte() == nil and bytes:ReadText() == nil)
    assert(not pcall(bytes.ReadByteToString, bytes))

    FileHandler.CreateByte(root .. "bytes"):WriteCompressText("packed")
    assert(FileHandler.OpenByte(root .. "bytes"):ReadCompressText() == "packed"))");
  // The script above created "new" as a folder.
  EXPECT_THAT(ErrorOf("FileHandler.CreateByte(root .. 'new')"), HasSubstr("Is a directory"));
  EXPECT_THAT(ErrorOf("FileHandler.OpenByte(root .. 'marked'):ReadCompressText()"),
              HasSubstr("damaged"));
}

TEST_F(FilesTest, TheRootsFollowThePlatform) {
  Host& host = Host::Current();
  // Assigning a whole Host resets the fields not named here, so internal_folder has to be set
  // afterwards.
  host = {.package_folder = "/pack", .persistent_folder = "/kept", .data_folder = "/app"};
  host.internal_folder = [] { return "/inner"; };
  auto roots = [&](RuntimePlatform platform) {
    host.platform = platform;
    return GameResPath::bundleRoot() + " " + GameResPath::dllRoot() + " " +
           GameResPath::packageBundleUrlRoot();
  };
  EXPECT_EQ(roots(RuntimePlatform::IOS), "/kept/gameres /kept/Managed file:///pack/gameres");
  EXPECT_EQ(roots(RuntimePlatform::Android), "/kept/gameres /inner/dlls /pack/gameres");
  EXPECT_EQ(roots(RuntimePlatform::Windows),
            "/app/persistentAssets/gameres /app/persistentAssets/Managed file:////pack/gameres");
}

TEST_F(FilesTest, PackageFilesGoByTheInternalRecordAndStayInside) {
  // Climbs out of the package folder and into `data`, where the secret really exists, so a refusal
  // is not just a missing file.
  std::string outside = "../" + std::string(FileName(data.path())) + "/secret";
  data.Write("secret", "private");
  package.Write("Textures/logo", "unmapped");
  package.Write("x1", "mapped");
  // "Textures/logo" also exists under its own name, which shows that the record wins. "trap" tries
  // to leave the folder through a mapped value.
  internalResConfig{.TexturesPathDic = {{"Textures/logo", "x1"}, {"trap", outside}}}.SaveFile(
      package / "internalResConfig.jz", true);

  EXPECT_EQ(PackageFiles::ReadText("Textures/logo"), "mapped");
  EXPECT_FALSE(PackageFiles::Read("missing"));
  EXPECT_FALSE(PackageFiles::Read(outside));
  EXPECT_FALSE(PackageFiles::Read("trap"));
  // Four reads, yet the record is loaded and reported once.
  EXPECT_EQ(CountLogged("CheckInteralResConfig:True"), 1);

  package.Write("internalResConfig.jz", "damaged");
  // The damaged record is noticed only after a relaunch; names are then used as plain paths.
  Relaunch();
  EXPECT_EQ(PackageFiles::Read("Textures/logo"), "unmapped");
  EXPECT_TRUE(TakeError("damaged compressed data"));
  EXPECT_TRUE(Logged("CheckInteralResConfig:False"));
}

}  // namespace
}  // namespace skiff
