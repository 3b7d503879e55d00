/*
 * Covers the installation of code modules from the CDN, their removal when a newer package
 * arrives, and calls that depend on what the platform's framework offers. Offer() puts a module on
 * the test server and returns its description, and Update() boots and installs a set of such
 * descriptions as version 7. CheckOutNeedsRestart() then works on whatever the last update left in
 * the data folder.
 */
#include "assets/update/dll_update.h"

#include "assets/update/dll_helper.h"
#include "assets/update/framework_upgrade_helper.h"
#include "assets/update/update_fixture.h"
#include "core/codecs/zip_lib_utils.h"
#include "core/files/file_helper.h"

namespace skiff::AssetPipeline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DllUpdateTest : public UpdateTest {
 protected:
  DllInfo Offer(const std::string& name, const Bytes& file) {
    // Digest and size are those of the file as served, before any unpacking. A test that replaces
    // the reply afterwards therefore gets a mismatch.
    DllInfo info{name, MD5Hashing::HashBytes(file), std::ssize(file)};
    server.On(kRoot + "/dll/" + info.ToFileName(), {.body = file});
    return info;
  }

  bool Update(std::map<std::string, DllInfo> modules) {
    Boot();
    updater().Setup({server.Url(kRoot)});
    updater().dll_update().Update(DllVersion{7, modules}, [&] { finished = true; });
    // False means that an error was reported or that the end was never reached.
    return DriveUntil([&] { return finished || !errors.empty(); }) && finished;
  }

  bool CheckOutNeedsRestart(int packaged_version) {
    package.Write("dllVersion.json", ToJson(DllVersion{packaged_version}));
    Boot();
    std::optional<bool> restart;
    updater().dll_update().CheckOut([&](bool needed) { restart = needed; });
    EXPECT_TRUE(DriveUntil([&] { return restart.has_value(); }));
    return restart.value_or(false);
  }
};

TEST_F(DllUpdateTest, InstallsModulesUntilANewerPackageWipesThem) {
  std::string own(DllHelper::ProjectDlls[0]);
  ASSERT_TRUE(Update({{own, Offer(own, DllHelper::EncryptDll(ZipLibUtils::Compress("ours")))},
                      {"Json", Offer("Json", ZipLibUtils::Compress("theirs"))}}));
  Files installed = FilesBelow(data.path());
  EXPECT_EQ(installed.size(), 3u);
  EXPECT_EQ(installed["Managed/Json.dll"], "theirs");
  // The project's own module is unpacked but lies encrypted on disk, while the other one is stored
  // plain.
  EXPECT_TRUE(installed["Managed/" + own + ".dll"].starts_with("TVDLL"));
  EXPECT_EQ(DllHelper::DecryptDll(installed["Managed/" + own + ".dll"]), "ours");

  EXPECT_FALSE(CheckOutNeedsRestart(7));
  EXPECT_EQ(FilesBelow(data.path()), installed);
  // Version 7 equals what is installed and changes nothing. Version 8 is newer, so everything goes
  // and the game has to restart.
  EXPECT_TRUE(CheckOutNeedsRestart(8));
  EXPECT_EQ(FilesBelow(data.path()), Files());
}

TEST_F(DllUpdateTest, KeepsNoModuleWithAWrongDigestOrAnEscapingName) {
  DllInfo swapped = Offer("Json", ZipLibUtils::Compress("theirs"));
  server.On(kRoot + "/dll/" + swapped.ToFileName(), {.body = ZipLibUtils::Compress("evil")});
  EXPECT_FALSE(Update({{"Json", swapped}}));
  EXPECT_THAT(errors, ElementsAre(HasSubstr("MD5值不匹配")));

  // A file waiting in the backup folder under the expected name has to pass the digest check too,
  // and must not stay behind when it fails.
  data.Write("BackupDll/" + swapped.ToFileName(), ZipLibUtils::Compress("evil"));
  EXPECT_FALSE(Update({{"Json", swapped}}));
  // The digest is right this time, so only the name can be the ground for refusal.
  EXPECT_FALSE(Update({{"Out", Offer("../Out", ZipLibUtils::Compress("evil"))}}));
  EXPECT_THAT(errors, ElementsAre(HasSubstr("leaves its folder")));
  EXPECT_EQ(FilesBelow(data.path()), Files());
}

using FrameworkUpgradeHelperTest = EngineTest;

TEST_F(FrameworkUpgradeHelperTest, IosGoesByTheVersionAndAndroidByTrying) {
  auto answer = [] { return 42; };
  auto missing = []() -> int { throw std::runtime_error("no such method"); };
  Host::Current().platform = RuntimePlatform::IOS;
  EXPECT_EQ(FrameworkUpgradeHelper::Get(answer, 18), 42);
  // iOS compares versions, so the function isn't called at all for 19, and an exception from a
  // call that is made passes through. Android ignores the number, tries the call, and turns an
  // exception into a logged error and a 0.
  EXPECT_EQ(FrameworkUpgradeHelper::Get(answer, 19), 0);
  EXPECT_THROW(FrameworkUpgradeHelper::Call(missing, 18), std::runtime_error);

  Host::Current().platform = RuntimePlatform::Android;
  EXPECT_EQ(FrameworkUpgradeHelper::Get(answer, 19), 42);
  EXPECT_EQ(FrameworkUpgradeHelper::Get(missing, 19), 0);
  EXPECT_TRUE(TakeError("no such method"));
}

}  // namespace
}  // namespace skiff::AssetPipeline
