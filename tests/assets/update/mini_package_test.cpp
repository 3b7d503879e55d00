/*
 * Covers a package that ships without the real content of some bundles and fetches them later,
 * either all in a bulk run or one by one on demand. The fixture packages and publishes a release
 * with twelve such bundles, late/a to late/l. The manifest's isMiniRes flag says that some are
 * still outstanding, and miniResConfig.jz records which. Each arrival shortens that list, and the
 * flag falls with the last one.
 */
#include "assets/update/mini_package.h"

#include "assets/update/update_fixture.h"
#include "core/files/file_helper.h"

namespace skiff::AssetPipeline {
namespace {

using testing::ElementsAre;

class MiniPackageTest : public UpdateTest {
 protected:
  MiniPackageTest() {
    for (char letter = 'a'; letter < 'a' + 12; ++letter) {
      std::string name = std::string("late/") + letter;
      first.bundles[name] = Bytes(100, letter);
      late.insert(name);
    }
    first.zipped = {"late/c"};
    // late/a needs late/b, which in turn needs late/c, so a request for the first has to follow
    // the chain to its end.
    first.dependencies = {{"late/a", {"late/b", "ui/main"}}, {"late/b", {"late/c"}}};
    // The release must be complete before it is packaged and published, as both work from its
    // bundles.
    Package(first, 1, late);
    Publish(first);
  }

  MiniPackage& mini() { return updater().mini_package(); }
  // Reads the record from disk, which can lag behind the list in memory.
  size_t SavedCount() {
    auto record = FileHelper::ReadJsonFile<MiniResConfig>(data / "miniResConfig.jz", true);
    return record->replaceResConfig.size();
  }
  bool UpgradeAll() {
    EXPECT_TRUE(mini().StartUpgrade());
    return DriveUntil([&] { return !updater().CurResConfig()->isMiniRes; });
  }

  std::set<std::string> late;
};

TEST_F(MiniPackageTest, APatchLeavesTheListedBundlesToTheBulkRun) {
  Release next = first;
  next.version = 2;
  next.bundles["late/a"] = "a newer a";
  next.bundles["ui/main"] = "main 2";
  Publish(next);
  ASSERT_TRUE(Launch());
  // Only ui/main is fetched. The newer late/a is still on the list, so the patch leaves it to the
  // bulk run.
  EXPECT_EQ(server.Count(kRoot + "/res/"), 1);
  EXPECT_EQ(prompts.size(), 1u);  // for the scripts alone
  EXPECT_EQ(mini().TryGetReplaceRes("late/a"), "stand-in");
  updater().SetupMiniResDownloadInfo();
  // Ten bundles of 100 bytes and the 9 bytes of "a newer a" make 1009. late/c is zipped, so it
  // counts with the size of its archive.
  EXPECT_EQ(mini().TotalMiniResSize(), 1009 + next.Entry("late/c").size);

  std::vector<size_t> saved;
  Subscription watch =
      mini().OnMinResUpdateFinish.Subscribe([&] { saved.push_back(SavedCount()); });
  ASSERT_TRUE(UpgradeAll());
  // Twelve arrivals, with the saved count at each. The record isn't written every time, but when
  // 10, 5 and 0 bundles remain: the first arrival leaves 11 and still finds 12 on disk.
  EXPECT_THAT(saved, ElementsAre(12, 10, 10, 10, 10, 10, 5, 5, 5, 5, 5, 0));
  EXPECT_EQ(mini().RemainMiniResSize(), 0);
  EXPECT_FALSE(SavedManifest().isMiniRes);
  ExpectInstalled(next);
  // The run itself ends a little after the last bundle has arrived.
  StepFor(1);
  EXPECT_FALSE(mini().IsUpgradeTotalRes());
}

TEST_F(MiniPackageTest, ABundleThatAPatchRemovesIsNotWaitedFor) {
  Release next = first;
  next.version = 2;
  next.bundles.erase("late/l");
  Publish(next);
  ASSERT_TRUE(Launch());
  EXPECT_EQ(SavedCount(), 11u);
  EXPECT_TRUE(SavedManifest().isMiniRes);

  next.version = 3;
  // The dependencies name bundles that this version no longer has. With the whole list removed,
  // the package counts as complete without any bulk run.
  next.dependencies.clear();
  for (const std::string& name : late) next.bundles.erase(name);
  Publish(next);
  ASSERT_TRUE(Launch());
  EXPECT_FALSE(SavedManifest().isMiniRes);
  ExpectInstalled(next);
}

TEST_F(MiniPackageTest, OnDemandWaitsForTheDependenciesAndKeepsAFailedOneListed) {
  ASSERT_TRUE(Launch());
  server.On(BundleUrlPath(first, "late/b"), {.body = "wrong"});
  bool done = false;
  mini().SlientDownloadMiniRes("late/a", [&] { done = true; });
  EXPECT_FALSE(Logged("late/a"));  // not on Wi-Fi

  // Lets the download go ahead without Wi-Fi, where the call above did nothing.
  mini().AutoUpgrade = AutoUpgradeType::ALL;
  mini().SlientDownloadMiniRes("late/a", [&] { done = true; });
  ASSERT_TRUE(DriveUntil([&] { return done; }));
  EXPECT_TRUE(TakeError("MD5 not match"));
  // One request each for late/a, late/b and late/c. The failure of late/b neither stops the others
  // nor withholds the callback, and it stays listed for another try. ui/main came with the
  // package.
  EXPECT_EQ(server.Count(kRoot + "/res/"), 3);
  EXPECT_FALSE(mini().ValidateMiniRes("late/a"));
  EXPECT_TRUE(mini().ValidateMiniRes("late/b"));
  EXPECT_FALSE(mini().ValidateMiniRes("late/c"));
  EXPECT_THAT(errors, ElementsAre());
}

TEST_F(MiniPackageTest, ABundleCutShortWithoutADigestStaysListed) {
  ResConfig packaged = ResConfig::ReadFile(ReadFile(package / "resConfig.jz"));
  // Without a digest, only the size can show that the file was cut short.
  packaged.GetResInfo("late/d")->MD5 = "";
  package.Write("resConfig.jz", packaged.ToBytes());
  ASSERT_TRUE(Launch());
  std::string path = BundleUrlPath(first, "late/d");
  server.On(path, {.body = first.CdnFile("late/d"), .fault = Reply::Fault::Close});
  mini().AutoUpgrade = AutoUpgradeType::ALL;
  auto fetch = [&] {
    bool done = false;
    mini().SlientDownloadMiniRes("late/d", [&] { done = true; });
    return DriveUntil([&] { return done; });
  };
  ASSERT_TRUE(fetch());
  EXPECT_TRUE(TakeError("DownloadMinResTask: " + server.Url(path) + " failed"));
  EXPECT_EQ(server.Count(path), 3);
  EXPECT_TRUE(mini().ValidateMiniRes("late/d"));
  // A partial file under the final name could later pass for the whole bundle.
  EXPECT_FALSE(FileHelper::IsExist(data / ("gameres/" + first.FileOf("late/d"))));

  server.Forget(path);
  ASSERT_TRUE(fetch());
  EXPECT_FALSE(mini().ValidateMiniRes("late/d"));
  EXPECT_EQ(ReadFile(data / ("gameres/" + first.FileOf("late/d"))), first.bundles["late/d"]);
}

TEST_F(MiniPackageTest, ABulkRunWithAFailureWaitsUntilItIsStopped) {
  ASSERT_TRUE(Launch());
  std::string path = BundleUrlPath(first, "late/l");
  server.On(path, {404});
  ASSERT_TRUE(mini().StartUpgrade());
  ASSERT_TRUE(DriveUntil([&] {
    // Eleven bundles have arrived and the twelfth has failed, which leaves the run open.
    return updater().MiniResConfig()->replaceResConfig.size() == 1 && Logged("DownloadMinResTask");
  }));
  EXPECT_TRUE(TakeError("DownloadMinResTask: " + server.Url(path) + " failed"));
  StepFor(2);
  // The run still counts as under way, so a second start is refused until it is stopped. Stopping
  // reports true just once.
  EXPECT_FALSE(mini().StartUpgrade());
  EXPECT_TRUE(mini().StopUpgrade());
  EXPECT_FALSE(mini().StopUpgrade());

  // The launch after a kill finds a record that lags behind, or here a damaged one.
  data.Write("miniResConfig.jz", "damaged");
  AllowErrors("");
  server.Forget(path);
  ASSERT_TRUE(Launch());
  // With the record unreadable, all twelve are listed again, including the eleven that had
  // arrived.
  EXPECT_EQ(SavedCount(), 12u);
  ASSERT_TRUE(UpgradeAll());
  ExpectInstalled(first);
}

}  // namespace
}  // namespace skiff::AssetPipeline
