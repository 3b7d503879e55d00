/*
 * Runs whole updates against a test server and folders that play the CDN, the package and the
 * device's data. A test usually changes a release and publishes it, boots, adjusts settings, and
 * then drives frames until the steps finish or report an error. Launch() does the booting and
 * running in one call. What the player would see gathers in tips, prompts, sliders and errors, and
 * request counts start afresh with a launch, so each check speaks of the latest one.
 */
#include <filesystem>

#include "assets/formats/version_config.h"
#include "assets/update/download_progress.h"
#include "assets/update/file_loads.h"
#include "assets/update/update_fixture.h"
#include "core/files/file_helper.h"
#include "net/reports/log_info.h"
#include "net/reports/upload_data_manager.h"
#include "platform/android_phone.h"
#include "settings/game_setting.h"
#include "settings/game_version.h"

namespace skiff::AssetPipeline {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

TEST_F(UpdateTest, BringsThePackageUpToDateAndThenLeavesItAlone) {
  Boot();
  GameSetting::Current().DomainName = "release";
  server.On("/spreadc/clientlog/info.json", {});
  ASSERT_TRUE(RunSteps());
  ExpectInstalled(second);
  EXPECT_EQ(server.Count(kRoot + "/res/"), 3);
  // Whole script archives have names that begin with script_, so a count of 0 means that the
  // scripts were brought up to date by a patch.
  EXPECT_EQ(server.Count(kRoot + "/script/script_"), 0);
  EXPECT_EQ(GameVersion::ResVersion(), "1.18.0.2");
  EXPECT_THAT(tips, ElementsAre("验证游戏内容完整性...", "检查游戏版本更新",
                                "获取最新游戏资源版本信息", "准备游戏资源下载中",
                                "下载资源完成，正在加载游戏资源", "检查游戏执行文件"));
  EXPECT_THAT(server.requests(kRoot + "/versionConfig.json")[0].target,
              testing::ContainsRegex("json\\?ver=[0-9]{18}$"));

  // The reports may still be on their way when the steps end, and may arrive in any order, hence
  // the wait and the set. Five requests with five different ids also show that none was sent
  // twice.
  ASSERT_TRUE(StepUntil([&] { return server.Count("/spreadc") == 5; }));
  std::set<int> events;
  for (ServedRequest& request : server.requests("/spreadc")) {
    events.insert(FromJson<LogInfo>(request.fields["message"]).eventId);
  }
  EXPECT_THAT(events, ElementsAre(1001, 1005, 1006, 1008, 1009));
  updater().SaveVersionConfig();

  ASSERT_TRUE(Launch());
  ExpectInstalled(second);
  EXPECT_EQ(server.Count(kRoot), 2);  // the two version records
  EXPECT_THAT(prompts, IsEmpty());
  EXPECT_EQ(updater().LocalVersionConfig()->resVersion, 2);
  EXPECT_EQ(AssetUpdate::ReadLocalStaticConfig()->urlMaps["globalUrl"], server.Url());
}

TEST_F(UpdateTest, FetchesBundlesWhoseNamesMeanSomethingInAUrl) {
  Release third = second;
  third.version = 3;
  // Each name breaks if it goes into a URL unescaped: "ui/why?" would ask for "ui/why" with an
  // empty query, and "ui/100%25" would reach the server as "ui/100%".
  for (auto name : {"ui/icon #1", "ui/why?", "ui/100%25", "ui/a+b", "ui/背包"}) {
    third.bundles[name] = name;
  }
  Publish(third);
  ASSERT_TRUE(Launch());
  ExpectInstalled(third);
}

TEST_F(UpdateTest, AsksOnceBeforeDownloadingOffWifi) {
  second.bundles = {{"ui/main", Bytes(1536, 'm')}};
  Publish(second);
  // The prompt now stays open until the test calls pending_prompt(), which gives the steps ten
  // frames in which they must not fetch a bundle.
  accept_prompts = false;
  Boot();
  StartSteps();
  ASSERT_TRUE(DriveUntil([&] { return !prompts.empty(); }));
  Step(10);
  EXPECT_EQ(server.Count(kRoot + "/res/"), 0);
  EXPECT_EQ(UploadDataManager::patchSize(), 1536);

  pending_prompt();
  ASSERT_TRUE(DriveUntil([&] { return finished; }));
  EXPECT_THAT(prompts, ElementsAre("1.5 KB"));
  // A label gives what remains and then the total, both in the unit that suits the remainder. With
  // 0 left the unit is bytes, so 1.5 KB turns into 1536 B. The second pair belongs to a later
  // download whose size is left open.
  EXPECT_THAT(sliders,
              ElementsAre("0 1.5/1.5 KB", "100 0/1536 B", StartsWith("0 "), StartsWith("100 0/")));
}

TEST_F(UpdateTest, OnAPhoneNeedsSpaceButOnWifiNoConsent) {
  second.bundles = {{"ui/main", Bytes(3072, 'm')}};
  Publish(second);
  Boot();
  // The bundle takes 3 KB and the phone reports 1 KB free, so the message names the missing 2 KB.
  // Further down, exactly 3 KB is enough.
  BecomeAndroid({{"getNetworkType", "WIFI"}, {"getExternalStorageAvailable", 1}});
  EXPECT_FALSE(RunSteps());
  EXPECT_THAT(errors, ElementsAre("当前剩余手机空间不足，需要2 KB，请清理手机空间再尝试。"));
  updater().DoApplicationQuit();
  EXPECT_EQ(SavedManifest().Manifest.size(), first.bundles.size());

  Boot();
  BecomeAndroid({{"getNetworkType", "WIFI"}, {"getExternalStorageAvailable", 3}});
  ASSERT_TRUE(RunSteps());
  EXPECT_THAT(prompts, IsEmpty());
  ExpectInstalled(second);
}

TEST_F(UpdateTest, KeepsFiveDownloadsInFlight) {
  second = {.version = 2};
  for (int i = 0; i < 12; ++i) second.bundles["ui/" + std::to_string(i)] = Bytes(10, 'a' + i);
  Publish(second);
  for (const auto& [name, bytes] : second.bundles) {
    // A stalled reply keeps its download in flight until EndStalls(), so the number started stands
    // still at the limit: 5, then 10, then the remaining 2.
    server.On(BundleUrlPath(second, name), {.body = bytes, .fault = Reply::Fault::Stall});
  }
  Boot();
  StartSteps();
  for (int started : {5, 10, 12}) {
    ASSERT_TRUE(DriveUntil([&] { return server.stalls() >= started; }));
    // Ten more frames give a sixth download the chance to start. They take no time, so the stalled
    // ones can't time out meanwhile.
    Step(10, 0);
    EXPECT_EQ(CountLogged("DownloadByOrrinWebRequest  " + server.Url(kRoot + "/res/")), started);
    server.EndStalls();
  }
  ASSERT_TRUE(DriveUntil([&] { return finished; }));
  ExpectInstalled(second);
}

TEST_F(UpdateTest, WalksTheCdnRootsAndNeverBack) {
  RefusingPort refusing;
  ServeStaticConfig({refusing.Url(), server.Url("/nothing"), server.Url()});
  ASSERT_TRUE(Launch());
  EXPECT_EQ(updater().GetCdnUrlRoot(), server.Url(kRoot));
  // One report for each root that failed, the refusing one and the one without content.
  EXPECT_EQ(CountLogged("CdnReport url:"), 2);

  // The second root here would answer, yet the fetch has to fail: the walk has already moved on
  // past two roots, and a new list doesn't send it back to the start.
  updater().Setup({server.Url("/nothing"), server.Url(kRoot)});
  updater().FetchVersionConfig(false, [] { FAIL(); });
  ASSERT_TRUE(DriveUntil([&] { return !errors.empty(); }));
}

TEST_F(UpdateTest, AGmUpdateStaysWithItsRoot) {
  Boot();
  GameSetting::Current().GmUpdateCdnResModel = true;
  updater().Setup({server.Url("/gm"), server.Url(kRoot), server.Url(kRoot)});
  updater().FetchVersionConfig(true, [] { FAIL(); });
  ASSERT_TRUE(DriveUntil([&] { return !errors.empty(); }));
  // All three attempts go to the first root, although others follow it in the list.
  EXPECT_EQ(server.Count("/gm/versionConfigTest.json"), 3);
}

TEST_F(UpdateTest, TheStaticConfigurationFallsBackOnTheUnmappedRoot) {
  Boot();
  GameSetting::Current().HttpRoot = server.Url("/mapped");
  EXPECT_TRUE(RunSteps());
  EXPECT_TRUE(TakeError("RequestException url=" + server.Url("/mapped")));
}

TEST_F(UpdateTest, AStartupFileReplacesTheStaticConfigurationAndKeepsTheModules) {
  std::string module = data.Write("Managed/Game.dll", "code");
  Boot();
  // The startup file holds the same configuration that the server offers, so the steps succeed
  // without requesting it.
  updater().UseStartupFile(ReadFile(cdn / kStaticConfig));
  EXPECT_TRUE(RunSteps());
  EXPECT_EQ(server.Count(kStaticConfig), 0);
  updater().CleanUpDllFolder();
  EXPECT_TRUE(fs::exists(module));
}

TEST_F(UpdateTest, ADamagedManifestIsReplacedUnlessItIsThePackages) {
  ASSERT_TRUE(Launch());
  data.Write("resConfig.jz", "damaged");
  ASSERT_TRUE(Launch());
  EXPECT_TRUE(TakeError("resConfig has Error, copy from package"));
  EXPECT_TRUE(TakeError(data / "resConfig.jz: the file: damaged compressed data"));
  ExpectInstalled(second);

  package.Write("resConfig.jz", "damaged");
  // The device's own manifest is sound again at this point, but the launch reads the package's as
  // well and can't go on without it.
  EXPECT_FALSE(Launch());
  EXPECT_THAT(errors, ElementsAre("包内资源配置信息丢失，请重新下载游戏"));
  EXPECT_TRUE(TakeError("file://" + package / "resConfig.jz: the file: damaged compressed data"));
  fs::remove(package / "resConfig.jz");
  EXPECT_FALSE(Launch());
  EXPECT_THAT(errors,
              ElementsAre(StartsWith("Load url:file://" + package / "resConfig.jz\nerror:")));
  // Neither of the failed launches may have touched what was installed.
  ExpectInstalled(second);
}

TEST_F(UpdateTest, WithoutTheCdnThePackagesContentIsReadied) {
  auto ready = [&] {
    Boot();
    updater().StartLoadPackageGameConfig([&] { finished = true; });
    return DriveUntil([&] { return finished || !errors.empty(); }) && finished;
  };
  ASSERT_TRUE(ready());
  ExpectInstalled(first);

  // The archive has to go from both places, since the device's copy can be restored from the
  // package.
  fs::remove(data / "script");
  fs::remove(package / "script");
  EXPECT_FALSE(ready());
  EXPECT_THAT(errors, ElementsAre("网络异常，连接服务器失败。Code -1"));
}

TEST_F(UpdateTest, QuittingSavesWhatHasArrivedOrWipesIt) {
  std::string slow = BundleUrlPath(second, "ui/main");
  // With ui/main held back, the quit falls in the middle of the patch, after model/hero has been
  // entered in the manifest.
  server.On(slow, {.body = "main 2", .fault = Reply::Fault::Stall});
  Boot();
  StartSteps();
  ASSERT_TRUE(DriveUntil([&] {
    return updater().CurResConfig() && updater().CurResConfig()->GetResInfo("model/hero");
  }));
  updater().DoApplicationQuit();
  Step(10);
  EXPECT_FALSE(updater().CurResConfig());
  // The manifest keeps the old version until the whole patch is in, but already lists the bundle
  // that arrived, so the next launch need not fetch it again.
  EXPECT_EQ(SavedManifest().Version, 1);
  EXPECT_TRUE(SavedManifest().GetResInfo("model/hero"));

  server.Forget(slow);
  ASSERT_TRUE(Launch());
  data.Write("Managed/Game.dll", "code");
  updater().MarkCleanUpResFlag();
  updater().DoApplicationQuit();
  EXPECT_THAT(FilesBelow(data.path()), ElementsAre(testing::Key("staticVersion.txt")));
}

TEST_F(UpdateTest, TheCallbackLoadersDifferInWhatTheyTakeForFailure) {
  server.On("/page", {.body = "<html>"});
  Boot();
  // Both callbacks write here: on_finish the text of the reply, on_error its message. It is reset
  // before each load, or an earlier result would end the wait at once.
  std::optional<std::string> outcome;
  auto on_finish = [&](auto& response) { outcome = response.text(); };
  auto on_error = [&](const std::string& message) { outcome = message; };
  auto outcome_of = [&](Routine load) {
    outcome.reset();
    updater().StartRoutine(std::move(load));
    EXPECT_TRUE(DriveUntil([&] { return outcome.has_value(); }));
    return outcome.value_or("");
  };
  std::string page = server.Url("/page");
  std::string missing = server.Url("/missing");

  EXPECT_EQ(outcome_of(DownloadByOrrinWebRequest(page, on_finish, on_error)),
            "Load url error:" + page);
  // The same HTML page that the first loader refuses counts as a good reply here.
  EXPECT_EQ(outcome_of(LoadFileByWWW(page, on_finish, on_error, 3, 2, false)), "<html>");
  EXPECT_EQ(outcome_of(LoadFileByWWW(missing, on_finish, on_error, 2, 2, true)),
            "Load url error:" + missing);
  EXPECT_EQ(server.Count("/missing"), 2);
  EXPECT_EQ(outcome_of(LoadFileByOrrinWebRequest(missing, on_finish, on_error)), "not found");
  EXPECT_EQ(outcome_of(LoadFileByOrrinWebRequest("", on_finish, on_error)),
            "LoadFileByWWW:url is null");
}

TEST(DownloadProgressTest, ShowsBothSizesInTheUnitOfWhatRemains) {
  DownloadProgress progress;
  EXPECT_EQ(progress.percent(), 0);
  progress.Expect(int64_t(1536) << 20);
  // A negative size must add nothing, so the total stays at 1536 MB.
  progress.Expect(-5);
  EXPECT_EQ(progress.label(), "1.5/1.5 GB");
  progress.Advance(int64_t(636) << 20);
  // 1536 - 636 leaves 900 MB, which is below 1 GB, so both numbers switch to MB. The percentage is
  // 636 / 1536 = 41.4, cut to 41.
  EXPECT_EQ(progress.label(), "900/1536 MB");
  EXPECT_EQ(progress.percent(), 41);
}

}  // namespace
}  // namespace skiff::AssetPipeline
