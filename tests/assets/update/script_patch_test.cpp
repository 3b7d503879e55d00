/*
 * Follows the script archive from version 1 to 5 through the patches patch_1_2 and patch_2_5, and
 * through the whole archive script_5 when the chain breaks. The script record names the digests
 * that a download has to match. Tests spoil a patch, the record or the archive on the device, and
 * then compare the archives fetched, in order, with those expected.
 */
#include <filesystem>

#include "assets/update/update_fixture.h"
#include "core/codecs/md5_hashing.h"

namespace skiff::AssetPipeline {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class ScriptPatchTest : public UpdateTest {
 protected:
  ScriptPatchTest() {
    fifth.version = 5;
    fifth.scripts["main.lua"] = "return {five = true}";
    Publish(fifth);
  }

  std::vector<std::string> FetchedArchives() {
    std::vector<std::string> names;
    for (const ServedRequest& request : server.requests(kScripts)) {
      // The record lies in the same folder but isn't an archive.
      if (!request.path.ends_with(".json")) names.push_back(request.path.substr(kScripts.size()));
    }
    return names;
  }

  const std::string kScripts = kRoot + "/script/";
  Release fifth = second;
};

TEST_F(ScriptPatchTest, MergesTheChainInOrderAndLeavesADeviceThatIsAhead) {
  ASSERT_TRUE(Launch());
  EXPECT_THAT(FetchedArchives(), ElementsAre("patch_1_2", "patch_2_5"));
  EXPECT_EQ(server.Count(kScripts + "scriptVersion.json"), 1);
  ExpectInstalled(fifth);

  // The CDN now offers version 2 to a device at 5, which must neither fetch nor go back.
  MakeCurrent(2);
  ASSERT_TRUE(Launch());
  EXPECT_THAT(FetchedArchives(), ElementsAre());
  ExpectInstalled(fifth);
}

TEST_F(ScriptPatchTest, APatchWithTheWrongDigestIsNotMerged) {
  // Merged, it would put the device ahead of the record, where no check reaches it.
  server.On(kScripts + "patch_1_2", {.body = Release{.version = 99}.Archive().GetEncryptByte()});
  ASSERT_TRUE(Launch());
  EXPECT_TRUE(Logged("patch_1_2 MD5 Error! LocalMD5="));
  EXPECT_THAT(FetchedArchives(), ElementsAre("patch_1_2", "script_5"));
  ExpectInstalled(fifth);
}

TEST_F(ScriptPatchTest, APatchThatCannotBeReadEndsTheChain) {
  cdn.Write(kScripts + "patch_1_2", "nonsense");
  // The digest matches the nonsense, so the patch passes that check and fails only when it is
  // merged.
  script_record.Patchs["patch_1_2"].md5 = MD5Hashing::HashBytes("nonsense");
  PublishScriptRecord();
  ASSERT_TRUE(Launch());
  EXPECT_TRUE(Logged("Merge Patch Error: patch_1_2\n"));
  // The second patch needs the result of the first, so it isn't requested; the whole archive takes
  // the place of the chain.
  EXPECT_THAT(FetchedArchives(), ElementsAre("patch_1_2", "script_5"));
  ExpectInstalled(fifth);
}

TEST_F(ScriptPatchTest, ADamagedArchiveIsReplacedOnlyByASoundOne) {
  ASSERT_TRUE(Launch());
  for (Bytes damaged : {"", "damaged!"}) {
    data.Write("script", damaged);
    server.On(kScripts + "script_5", {.body = "just as bad"});
    EXPECT_FALSE(Launch());
    EXPECT_THAT(errors, ElementsAre(StartsWith("Download script_5 Error! LocalMD5=")));
    // The bad download must not have replaced the file, even though that one is damaged as well.
    EXPECT_EQ(ReadFile(data / "script"), damaged);

    server.Forget(kScripts + "script_5");
    ASSERT_TRUE(Launch());
    ExpectInstalled(fifth);
  }
  // The archive on the device is sound here, but a record without an entry for the current version
  // still ends the launch.
  script_record.Scripts.erase("script_5");
  PublishScriptRecord();
  EXPECT_FALSE(Launch());
  EXPECT_THAT(errors, ElementsAre("无法获取script_5信息"));
}

TEST_F(ScriptPatchTest, AFailedWriteIsFatal) {
  std::string path = data / "script";
  // Runs in the middle of the launch: the archive has been read, and a folder now takes its place,
  // so the merged result can't be saved. The reply itself is the correct patch.
  server.Handle(kScripts + "patch_2_5", [&](const ServedRequest& request) {
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    return Reply{.body = ReadFile(cdn / request.path)};
  });
  EXPECT_FALSE(Launch());
  EXPECT_THAT(errors, ElementsAre(StartsWith("Save Script Error: " + path)));
  // The folder is still there, so this launch already fails at copying the package's archive.
  EXPECT_FALSE(Launch());
  EXPECT_THAT(errors, ElementsAre(StartsWith("Copy Script Error: file://")));
}

}  // namespace
}  // namespace skiff::AssetPipeline
