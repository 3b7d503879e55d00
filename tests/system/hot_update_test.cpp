// The real player against real servers: whenever it is killed, the next launch ends with exactly
// the CDN's content.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <set>

#include "assets/formats/res_config.h"
#include "core/codecs/zip_reader.h"
#include "engine/host/clock.h"
#include "servers/nginx.h"
#include "system/growing_sample.h"

namespace skiff {
namespace {

namespace fs = std::filesystem;
using namespace AssetPipeline;

// The data folder outlives each launch within a test, so a player starts from whatever the one
// before left there. Tests interrupt some launches, let a last one finish, then compare that
// folder with the CDN.
class HotUpdateTest : public testing::Test {
 protected:
  HotUpdateTest() { sample.UseServer(nginx.url()); }

  // Gives how long it took.
  double LaunchToTheEnd() {
    SystemClock clock;
    double began = clock.Steady();
    Process player(sample.Player(data.path()));
    EXPECT_EQ(player.Wait(), 0);
    EXPECT_EQ(player.errors(), "");
    EXPECT_THAT(player.output(), testing::HasSubstr("sample: running"));
    return clock.Steady() - began;
  }

  // Expects nothing of the killed player; only the next full launch is judged.
  void LaunchAndKill(double after_seconds) {
    Process player(sample.Player(data.path()));
    usleep(useconds_t(after_seconds * 1e6));
    player.Signal(SIGKILL);
  }

  // The package now looks new to the device, which therefore wipes its downloads.
  void ReplaceThePackage() {
    // Edits the saved manifest, not the package, so an earlier launch must have saved one.
    ResConfig manifest = ResConfig::ReadFile(ReadFile(data / "resConfig.jz"));
    ++manifest.BuildTime;
    ReplaceFile(data / "resConfig.jz", manifest.ToBytes());
  }

  // Gives a bundle's bytes as the device should hold them: the first entry of a CustomZip archive,
  // or else the CDN's file unchanged.
  Bytes CdnBundle(const ResInfo& entry) {
    Bytes file = ReadFile(entry.GetRemotePath(sample.content() + "/res"));
    if (entry.remoteZipType != CompressType::CustomZip) return file;
    ZipReader archive = ZipReader::OpenBytes(file);
    return archive.Read(archive.At(0));
  }

  void ExpectTheCdnsContent() {
    std::string cdn = sample.content();
    ResConfig wanted = ResConfig::ReadFile(
        ReadFile(cdn + "/resconfig/" + ResConfig::GetRemoteFile(sample.version())));
    ResConfig saved = ResConfig::ReadFile(ReadFile(data / "resConfig.jz"));
    EXPECT_EQ(saved.Version, wanted.Version);
    // With each wanted name looked up below, equal sizes leave no room for entries of an older
    // version.
    EXPECT_EQ(saved.Manifest.size(), wanted.Manifest.size());
    // Compared inside EXPECT_TRUE, so that a mismatch does not print both files whole.
    EXPECT_TRUE(ReadFile(data / "script") ==
                ReadFile(fmt::format("{}/script/script_{}", cdn, sample.version())));

    std::set<std::string> expected = {data / "preferences.json", data / "resConfig.jz",
                                      data / "script", data / "staticVersion.txt",
                                      data / "versionConfig.json"};
    for (const auto& [name, entry] : wanted.Manifest.entries()) {
      const ResInfo* held = saved.GetResInfo(name);
      ASSERT_TRUE(held) << name;
      // A bundle that the package already holds is read from there. It is not added to the
      // expected files, so a second copy among the downloads counts as stray.
      std::string path = held->GetABPath(held->isPackageRes ? BuildPath("sample/package/gameres")
                                                            : data / "gameres");
      EXPECT_TRUE(ReadFile(path) == CdnBundle(entry)) << path;
      if (!held->isPackageRes) expected.insert(path);
    }
    // Catches what an interrupted launch or an older version left behind, which the checks by name
    // cannot see.
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(data.path())) {
      EXPECT_TRUE(file.is_directory() || expected.contains(file.path())) << "stray " << file.path();
    }
  }

  // The order matters: nginx takes its folder from sample, and the constructor's body needs the
  // address of nginx.
  GrowingSample sample;
  Nginx nginx{sample.cdn()};
  TempFolder data;
};

TEST_F(HotUpdateTest, SurvivesBeingKilledAtAnyMoment) {
  constexpr int kRounds = 8;
  constexpr int kKillsPerRound = 4;
  constexpr int kBundles = 400;
  constexpr size_t kBundleSize = 16 << 10;

  sample.Publish(kBundles, kBundleSize);
  // An undisturbed update of this size sets the scale for the moments of the kills.
  double duration = LaunchToTheEnd();
  ExpectTheCdnsContent();

  std::mt19937 random(std::random_device{}());
  for (int round = 0; round < kRounds && !HasFailure(); ++round) {
    // Even rounds interrupt an update to a new version, odd ones the downloads after a wipe.
    if (round % 2 == 0) {
      sample.Publish(kBundles, kBundleSize);
    } else {
      ReplaceThePackage();
    }
    std::string moments = "killed after";
    // Each kill falls at random within its own fifth of the duration, and the last fifth has none.
    // If an update takes 10 s, the first comes within 0 to 2 s and the fourth within 6 to 8 s.
    for (int kill = 0; kill < kKillsPerRound; ++kill) {
      // Early ones first, since a late one leaves the next little to interrupt.
      double moment =
          duration * (kill + std::uniform_real_distribution()(random)) / (kKillsPerRound + 1);
      moments += fmt::format(" {:.3f}", moment);
      LaunchAndKill(moment);
    }
    // The moments differ on each run, so a failure has to report them.
    SCOPED_TRACE(fmt::format("round {}, {} s", round, moments));
    LaunchToTheEnd();
    ExpectTheCdnsContent();
  }
}

TEST_F(HotUpdateTest, AFullDiskEndsInItsMessageAndTheNextLaunchCompletes) {
  // Random bytes hardly compress, so each bundle of 2,097,152 bytes exceeds the limit of 1,000,000
  // bytes per file below, and saving it fails as on a full disk.
  sample.Publish(3, 2 << 20);
  std::vector<std::string> limited = sample.Player(data.path());
  limited.insert(limited.begin(), {"prlimit", "--fsize=1000000"});
  Process player(limited);
  EXPECT_EQ(player.Wait(), 0);
  EXPECT_THAT(player.output(), testing::HasSubstr("Message box: Save Asset Error: "));

  LaunchToTheEnd();
  ExpectTheCdnsContent();
}

TEST_F(HotUpdateTest, SkiffServeGivesTheSameContentAndNothingOutsideIt) {
  // Port 0 lets the system choose a free one, which is then read from the server's output.
  Process server({BuildPath("bin/skiff-serve"), "--cdn", sample.cdn(), "--port", "0"});
  ASSERT_TRUE(server.WaitForOutput("listening on http://")) << server.errors();
  std::string url = Split(server.output().substr(server.output().find("http://")), '\n').front();
  // UseServer starts from the built settings each time, so this replaces the address of nginx that
  // the fixture wrote.
  sample.UseServer(url);
  LaunchToTheEnd();
  ExpectTheCdnsContent();
  EXPECT_TRUE(server.WaitForOutput(R"("eventId":1000)"));

  // Without --path-as-is, curl would resolve the dots itself and never send them. The body would
  // be printed before the code, so it has to be empty too.
  EXPECT_EQ(OutputOf({"curl", "-s", "--noproxy", "*", "--path-as-is", "-w", "%{http_code}",
                      url + "/sample/android/staticRes/../package/script"}),
            "404");
  server.Signal(SIGTERM);
  EXPECT_EQ(server.Wait(), 0);
}

}  // namespace
}  // namespace skiff
