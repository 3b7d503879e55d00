// Whatever goes wrong and wherever the process dies, the next launch ends with the right content.

#include <filesystem>
#include <random>

#include "assets/update/update_fixture.h"
#include "assets/update/zip_manager.h"
#include "core/files/file_helper.h"
#include "engine/base/text.h"
#include "engine/content/bundle_file.h"

namespace skiff::AssetPipeline {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::StartsWith;

// The order matters: everything from BadZip on is tried on the zipped bundle audio/theme,
// everything before it on model/hero.
enum class Fault {
  Refused,
  Reset,
  Stalled,
  CutShort,
  TooLong,
  NotFound,
  Unavailable,
  ErrorPage,
  BadCertificate,
  WrongDigest,
  FailedWrite,
  BadZip,
  ZipCutShort,
  EscapingZip,
  ZipWithoutTheBundle,
  ZerosBesideTheBundle,
  ManyEntries,
  OversizedBundle,
};

// Small enough for the archives of the usual bundles.
constexpr ZipLimits kZipLimits{.bytes = 64 << 10, .entries = 16};

struct FaultCase {
  std::string name;
  Fault fault;
  // How often the bundle is requested in the launch that fails, the first time included.
  int attempts;
  std::string message;  // its beginning, with URL and PATH for the bundle's
};

class BundleFaultTest : public UpdateTest, public testing::WithParamInterface<FaultCase> {
 protected:
  // Without a digest, only the fault itself and the size stand between a bad body and the cache.
  BundleFaultTest() {
    // Set at every boot, so the launch that fails and the one that recovers work under the same
    // limits.
    on_boot = [] { ZipManager::Instance()->limits = kZipLimits; };
    // WrongDigest keeps the digest, because that is the check it is meant to fail. Its body is the
    // same as that of TooLong, which has to be caught by size instead.
    if (fault != Fault::WrongDigest) PublishWithoutDigest(second.Entry(bundle).size);
  }

  // Changes a copy of the manifest on the CDN and leaves the release alone, so ExpectInstalled()
  // still compares with the true content.
  void PublishWithoutDigest(int64_t size) {
    ResConfig manifest = second.Manifest();
    manifest.GetResInfo(bundle)->MD5 = "";
    manifest.GetResInfo(bundle)->size = size;
    cdn.Write(kRoot + "/resconfig/resConfig_2.jz", manifest.ToBytes());
  }

  Reply FaultyReply() {
    Bytes body = second.CdnFile(bundle);
    auto redirect = [](std::string to) { return Reply{302, "", {{"Location", to}}}; };
    switch (fault) {
      case Fault::Refused:
        return redirect(refusing.Url());
      case Fault::Reset:
        return {.body = body, .fault = Reply::Fault::Reset};
      case Fault::Stalled:
        return {.body = body, .fault = Reply::Fault::Stall};
      case Fault::CutShort:
      // The same reply serves both, once for a plain bundle and once for an archive that is
      // unpacked while it arrives.
      case Fault::ZipCutShort:
        return {.body = body, .fault = Reply::Fault::Close};
      case Fault::TooLong:
        return {.body = body + "!"};
      case Fault::NotFound:
        return {404, "no such file"};
      case Fault::Unavailable:
        return {503, "busy"};
      case Fault::ErrorPage:
        return {.body = "<html>Sign in to this network</html>"};
      case Fault::BadCertificate:
        // The redirect leads to a server whose certificate the client must refuse. Both objects
        // are members because they have to outlive this function and answer every attempt.
        return redirect(impostor.emplace(&certificate.emplace("a.test")).Url());
      case Fault::WrongDigest:
        return {.body = body + "!"};
      case Fault::FailedWrite:
        // A folder where the bundle's file belongs makes the save fail. The test removes it before
        // the launch that has to succeed.
        fs::create_directories(path);
        return {.body = body};
      case Fault::BadZip:
        return {.body = body.substr(0, body.size() / 2)};
      case Fault::EscapingZip:
        // Seen from gameres/audio, this entry would land in the data folder as "escaped", where
        // the test looks for it.
        return {.body = ZipOf({{"../../escaped", "gotcha"}})};
      case Fault::ZipWithoutTheBundle:
        return {.body = ZipOf({})};
      case Fault::ZerosBesideTheBundle:
        // The two blocks of zeros are 32 KB each and fill the limit of 64 KB exactly, so the few
        // bytes of the bundle exceed it. No entry is too large alone; the sum has to be checked.
        return {.body = ZipOf({{name, second.bundles[bundle]},
                               {"zeros1", Bytes(kZipLimits.bytes / 2, '\0')},
                               {"zeros2", Bytes(kZipLimits.bytes / 2, '\0')}})};
      case Fault::ManyEntries: {
        Files entries{{name, second.bundles[bundle]}};
        // Sixteen entries and the bundle make 17, one above the limit, though they hold hardly any
        // bytes.
        for (int i = 0; i < kZipLimits.entries; ++i) entries["byte" + std::to_string(i)] = "!";
        return {.body = ZipOf(entries)};
      }
      case Fault::OversizedBundle:
        // One byte above the limit, in the very entry that is wanted.
        return {.body = ZipOf({{name, Bytes(kZipLimits.bytes + 1, '\0')}})};
    }
    return {};
  }

  // Time runs only for a stalled download, once it is the last.
  void SkipStalls() {
    // The other two bundles of the patch must be in before the clock moves, or they would time out
    // too. audio/theme is new, so being listed is enough. ui/main also exists in the older
    // version, so its CRC has to be the new one.
    const ResConfig* manifest = updater().CurResConfig();
    bool alone = manifest && manifest->GetResInfo("audio/theme") &&
                 manifest->GetResInfo("ui/main")->CRC == second.Entry("ui/main").CRC;
    // Each logged retry answers one stall, so time jumps only while a stall is still waiting for
    // its timeout. During the next attempt the two counts are equal and the clock rests until that
    // one stalls as well.
    if (alone && errors.empty() && server.stalls() > CountLogged("Try again")) clock->Advance(30);
  }

  // These members build on one another, bundle on fault and the paths on bundle, so their order of
  // declaration has to stay.
  const Fault fault = GetParam().fault;
  const std::string bundle = fault >= Fault::BadZip ? "audio/theme" : "model/hero";
  const std::string url_path = BundleUrlPath(second, bundle);
  const std::string path = data / "gameres/" + second.FileOf(bundle);
  const std::string name{FileName(path)};
  RefusingPort refusing;
  // Declared before the server that holds a pointer to it, and therefore destroyed after it.
  std::optional<Certificate> certificate;
  std::optional<HttpServer> impostor;
};

TEST_P(BundleFaultTest, EndsInItsMessageAndTheNextLaunchFetchesOnlyThatBundle) {
  Boot();
  // The package's content is readied first, so the launch below has only the patch to do and fails
  // from a known state at version 1.
  ASSERT_TRUE(updater().IsNewerPackageRes());
  updater().StartCheckOutGameRes([&](bool) { finished = true; });
  ASSERT_TRUE(DriveUntil([&] { return finished; }));

  Reply reply = FaultyReply();
  // A damaged archive of the size that the manifest states reaches the unpacking.
  if (fault >= Fault::BadZip && fault != Fault::ZipCutShort)
    PublishWithoutDigest(reply.body.size());
  server.On(url_path, reply);
  each_frame = [&] { SkipStalls(); };
  EXPECT_FALSE(Launch());
  std::string message = ReplaceAll(GetParam().message, "URL", server.Url(url_path));
  EXPECT_THAT(errors, ElementsAre(StartsWith(ReplaceAll(message, "PATH", path))));
  EXPECT_EQ(server.Count(url_path), GetParam().attempts);
  // The version must not rise, and the bundle must not be listed, or the next launch would take
  // the patch or the bundle for done.
  EXPECT_EQ(SavedManifest().Version, 1);
  EXPECT_FALSE(SavedManifest().GetResInfo(bundle));
  // Just the two other bundles of the patch: no partial file, no temporary one and nothing from a
  // bad archive.
  EXPECT_EQ(FilesBelow(data / "gameres").size(), 2u);
  EXPECT_FALSE(fs::exists(data / "escaped"));

  each_frame = nullptr;
  server.Forget(url_path);
  // The manifest had been given the size of the damaged archive, which the sound one wouldn't
  // match.
  if (fault >= Fault::BadZip) PublishWithoutDigest(second.Entry(bundle).size);
  if (fault == Fault::FailedWrite) fs::remove(path);
  ASSERT_TRUE(Launch());
  // The two bundles that arrived beside the fault are kept, so a single request completes the
  // patch.
  EXPECT_EQ(server.Count(kRoot + "/res/"), 1);
  ExpectInstalled(second);
}

// A transfer that breaks or ends at the wrong length is tried three times. An HTTP error status,
// an HTML page, a wrong digest, a failed write or a bad archive ends the download at once. The
// names become parts of test names, so they must be unique and consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Faults, BundleFaultTest,
    testing::ValuesIn(std::vector<FaultCase>{
        {"Refused", Fault::Refused, 3, "Load url error:URL"},
        {"Reset", Fault::Reset, 3, "Load url error:URL"},
        {"Stalled", Fault::Stalled, 3, "Load url error:URL"},
        {"CutShort", Fault::CutShort, 3, "Load url error:URL"},
        {"TooLong", Fault::TooLong, 3, "Load url error:URL"},
        {"NotFound", Fault::NotFound, 1, "Load url error:URL"},
        {"Unavailable", Fault::Unavailable, 1, "Load url error:URL"},
        {"ErrorPage", Fault::ErrorPage, 1, "Load url error:URL"},
        {"BadCertificate", Fault::BadCertificate, 3, "Load url error:URL"},
        {"WrongDigest", Fault::WrongDigest, 1, "url:URL MD5值不匹配\n"},
        {"FailedWrite", Fault::FailedWrite, 1, "Save Asset Error: PATH\n"},
        {"BadZip", Fault::BadZip, 1, "ZipExtract url:URL error:"},
        {"ZipCutShort", Fault::ZipCutShort, 3, "Load url error:URL"},
        {"EscapingZip", Fault::EscapingZip, 1, "ZipExtract url:URL error:"},
        {"ZipWithoutTheBundle", Fault::ZipWithoutTheBundle, 1, "ZipExtract url:URL error:"},
        {"ZerosBesideTheBundle", Fault::ZerosBesideTheBundle, 1, "ZipExtract url:URL error:"},
        {"ManyEntries", Fault::ManyEntries, 1, "ZipExtract url:URL error:"},
        {"OversizedBundle", Fault::OversizedBundle, 1, "ZipExtract url:URL error:"},
    }),
    [](const auto& info) { return info.param.name; });

TEST_F(UpdateTest, AFaultInAnyRecordEndsInItsMessage) {
  struct Case {
    std::string path;
    Reply reply;
    std::string message;
  };
  const Reply kMissing{404, "no such file"};
  const Reply kNonsense{.body = "nonsense"};
  // The body of a bundle that is larger than a bundle can be would never end.
  ResConfig claiming = second.Manifest();
  claiming.GetResInfo("audio/theme")->size = kLargestBundle + 1;
  // Its file would be swept away as soon as it had arrived.
  ResConfig stepping = second.Manifest();
  // The name has an empty step between its two slashes. It comes right after audio/theme in the
  // manifest, hence index 1 in the log line expected below.
  stepping.Manifest.Set({.bundleName = "config//hello", .CRC = 1});
  // The cases follow the order in which a launch needs its records: static configuration, version,
  // manifest, script record, patch. Each fault has to stop the launch at its own record, with
  // everything before it in order.
  const Case kCases[] = {
      {kStaticConfig, kMissing, "网络异常，连接服务器失败，请检查网络后重新连接"},
      {kStaticConfig, {}, "net invalid，StaticConfig loading error"},
      {kStaticConfig, kNonsense, "StaticConfig error"},
      {kStaticConfig, {.body = "{}"}, "StaticConfig error"},
      {kRoot + "/versionConfig.json", kMissing, "网络异常，连接服务器失败。Code -2"},
      {kRoot + "/versionConfig.json", kNonsense, "网络异常，连接服务器失败。Code -2"},
      {kRoot + "/resconfig/resConfig_2.jz", kMissing, "Load url error:http"},
      {kRoot + "/resconfig/resConfig_2.jz", kNonsense, "未找到有效的资源下载地址"},
      {kRoot + "/resconfig/resConfig_2.jz",
       {.body = claiming.ToBytes()},
       "未找到有效的资源下载地址"},
      {kRoot + "/resconfig/resConfig_2.jz",
       {.body = stepping.ToBytes()},
       "未找到有效的资源下载地址"},
      {kRoot + "/script/scriptVersion.json", kMissing, "Load url error:http"},
      {kRoot + "/script/scriptVersion.json", kNonsense, "获取补丁信息失败 1->2"},
      {kRoot + "/script/scriptVersion.json",
       {.body = R"({"Scripts":{"script_1":{},"script_2":{}}})"},
       "无法获取patch_1_2信息"},
      {kRoot + "/script/patch_1_2", kMissing, "Load url error:http"},
  };
  // Every case logs errors of its own, so all of them are allowed and the loop checks the messages
  // shown to the player.
  AllowErrors("");
  for (const Case& test : kCases) {
    server.On(test.path, test.reply);
    EXPECT_FALSE(Launch()) << test.path;
    EXPECT_THAT(errors, ElementsAre(StartsWith(test.message))) << test.path;
    server.Forget(test.path);
  }
  // The dialog sends the player to check the network; the log says what was wrong.
  EXPECT_EQ(CountLogged("Fetch resConfig is null"), 3);
  for (std::string refusal : {
           "the file: damaged compressed data",
           "the bundle \"audio/theme\" has an impossible size: 1146765993 bytes",
           "the bundle at index 1, \"config//hello\", has an empty step",
       }) {
    EXPECT_TRUE(Logged("/resconfig/resConfig_2.jz: " + refusal)) << refusal;
  }
  // All those failed launches share one data folder, and none may have left anything that keeps a
  // normal one from finishing.
  ASSERT_TRUE(Launch());
  ExpectInstalled(second);
}

TEST_F(UpdateTest, APassingFaultCostsOnlyARetry) {
  second.bundles["model/hero"] = Bytes(5 << 20, 'h') + "long enough to be written in pieces";
  Publish(second);
  std::string path = BundleUrlPath(second, "model/hero");
  server.Handle(path, [&](const ServedRequest&) {
    // The request being answered is already counted, so the first two attempts are reset and the
    // third, the last one allowed, goes through.
    return Reply{.body = second.bundles["model/hero"],
                 .fault = server.Count(path) < 3 ? Reply::Fault::Reset : Reply::Fault::None};
  });
  ASSERT_TRUE(Launch());
  ExpectInstalled(second);
  // Quits before counting, and then expects the bundle's file alone: the pieces written by the two
  // broken attempts have to be gone.
  Quit();
  EXPECT_EQ(std::distance(fs::directory_iterator(data / "gameres/model"), {}), 1);
}

// A server that states no length and closes early cuts a bundle short; without a digest, the size
// that the manifest states tells. A size of 0 states none, and a digest is checked alone.
TEST_F(UpdateTest, ABundleWithoutADigestIsTakenOnlyAtItsSize) {
  ResConfig manifest = second.Manifest();
  manifest.GetResInfo("model/hero")->MD5 = "";
  // With neither digest nor size there is nothing to compare, and the bundle is taken as it comes.
  manifest.GetResInfo("model/hero")->size = 0;
  manifest.GetResInfo("audio/theme")->MD5 = "";
  // A wrong size, which must not matter, because this bundle still has its digest.
  manifest.GetResInfo("ui/main")->size = 1;
  cdn.Write(kRoot + "/resconfig/resConfig_2.jz", manifest.ToBytes());
  for (std::string bundle : {"model/hero", "audio/theme", "ui/main"}) {
    std::string path = BundleUrlPath(second, bundle);
    server.Handle(path, [this, path, bundle](const ServedRequest&) {
      // Only the first reply is cut, so the retry brings the whole archive. That makes four
      // requests for three bundles.
      bool cut = bundle == "audio/theme" && server.Count(path) == 1;
      return Reply{.body = second.CdnFile(bundle),
                   .fault = cut ? Reply::Fault::Close : Reply::Fault::None};
    });
  }
  ASSERT_TRUE(Launch());
  ExpectInstalled(second);
  EXPECT_EQ(server.Count(BundleUrlPath(second, "audio/theme")), 2);
  EXPECT_EQ(server.Count(kRoot + "/res/"), 4);
}

TEST_F(UpdateTest, AZippedBundleGoesToDiskAsItArrivesAndLeavesNothingBehind) {
  Bytes noise(3 << 20, 0);
  // Random bytes hardly compress, so the archive stays near 3 MB and there is enough to see on
  // disk before the reply stalls. The fixed seed gives the same bytes in every run.
  std::generate(noise.begin(), noise.end(), std::mt19937(7));
  second.bundles["audio/theme"] = noise;
  Publish(second);
  std::string path = BundleUrlPath(second, "audio/theme");
  server.On(path, {.body = second.CdnFile("audio/theme"), .fault = Reply::Fault::Stall});
  auto hidden_bytes = [&] {
    int64_t size = 0;
    std::error_code error;
    // With the error code, a folder that doesn't exist yet counts as 0 bytes instead of throwing.
    for (fs::recursive_directory_iterator at(data / "gameres", error), end; !error && at != end;
         at.increment(error)) {
      // Downloads under way are held in files whose names begin with a dot.
      if (FileName(at->path().native()).starts_with('.')) size += int64_t(at->file_size(error));
    }
    return size;
  };

  Boot();
  StartSteps();
  // At least 1 MB is on disk while the reply is still incomplete, which couldn't be so if the
  // archive were collected in memory first.
  ASSERT_TRUE(DriveUntil([&] { return server.stalls() == 1 && hidden_bytes() >= (1 << 20); }));
  server.EndStalls();
  ASSERT_TRUE(DriveUntil([&] { return finished || !errors.empty(); }));
  EXPECT_THAT(errors, ElementsAre());
  ExpectInstalled(second);
  EXPECT_EQ(hidden_bytes(), 0);
}

TEST_F(UpdateTest, AManifestThatCannotBeSavedCostsNoBundle) {
  ASSERT_TRUE(Launch());
  Release third = second;
  third.version = 3;
  third.bundles["ui/main"] = "main 3";
  Publish(third);

  Boot();
  Subscription sabotage = Events().log_received.Subscribe([&](auto line, auto, auto) {
    // The log line marks the moment when the old manifest has been read and the new one isn't
    // saved yet. The folder put in its place makes that save fail.
    if (!line.starts_with("Begin Download Asset")) return;
    fs::remove(data / "resConfig.jz");
    fs::create_directory(data / "resConfig.jz");
  });
  EXPECT_FALSE(RunSteps());
  EXPECT_THAT(errors, ElementsAre(StartsWith("Save Asset Error: " + data / "resConfig.jz")));
  // The file of version 2 may go only after a manifest that no longer needs it is on disk, so the
  // failed save has to leave it there.
  EXPECT_TRUE(fs::exists(data / "gameres/" + second.FileOf("ui/main")));
}

TEST_F(UpdateTest, AFailedPatchIsUndoneWhenTheCdnWithdrawsItsVersion) {
  Release third = second;
  third.version = 3;
  third.bundles["ui/kept"] = "no longer the package's";
  third.bundles["ui/main"] = "main 3";
  third.bundles["ui/broken"] = "never served";
  third.bundles.erase("audio/theme");
  // This bundle can't arrive, so both launches for version 3 stop halfway, with some of its files
  // already in the folder.
  server.On(BundleUrlPath(third, "ui/broken"), {404});
  ASSERT_TRUE(Launch());
  Files before = FilesBelow(data.path());

  Publish(third);
  EXPECT_FALSE(Launch());
  EXPECT_FALSE(Launch());
  MakeCurrent(2);
  ASSERT_TRUE(Launch());
  EXPECT_EQ(server.Count(kRoot + "/res/"), 2);
  // Going back must restore the data folder byte for byte, with no file of version 3 left over.
  EXPECT_TRUE(FilesBelow(data.path()) == before);
}

TEST_F(UpdateTest, TheBundleFolderKeepsOnlyWhatTheManifestNames) {
  // What a zipped bundle brings beside its file goes when its batch ends, also a name that only
  // ends like a download's.
  second.beside["audio/theme"] = {{"junk/", ""},
                                  {"junk/zero", Bytes(1 << 20, '\0')},
                                  {"extra.bin", "extra"},
                                  {"extra.skiff-tmp", "extra"}};
  Publish(second);
  ASSERT_TRUE(Launch());
  ExpectInstalled(second);
  EXPECT_FALSE(fs::exists(data / "gameres/audio/junk"));

  // What an earlier build left goes at the next start, but a download under way keeps its file.
  for (std::string name : {"audio/extra.bin", "audio/junk/zero", "ui/notes", "ui/.notes",
                           "ui/main_12", "ui/main_v2", "deep/er/est", "empty/"}) {
    if (name.ends_with('/')) {
      fs::create_directories(data / "gameres/" + name + "er");
    } else {
      data.Write("gameres/" + name, "left");
    }
  }
  data.Write("data/table", "kept");
  // The sweep has to remove the link itself and not follow it, or it would delete the table that
  // lies behind it.
  fs::create_directory_symlink(data / "data", data / "gameres/ui/link");
  // A name made by the same helper that real downloads use, so the sweep must recognise it and
  // leave it alone.
  std::string under_way = TemporaryPathBeside(data / "gameres/ui/shop_7");
  ReplaceFile(under_way, "arriving");
  ASSERT_TRUE(Launch());
  EXPECT_EQ(server.Count(kRoot + "/res/"), 0);
  ExpectInstalled(second);
  for (auto gone : {"audio/junk", "ui/.notes", "ui/link", "deep", "empty"}) {
    // Looks at the entry itself, so a link that remains would be noticed even if its target were
    // gone.
    EXPECT_EQ(fs::symlink_status(data / "gameres/" + gone).type(), fs::file_type::not_found)
        << gone;
  }
  EXPECT_EQ(ReadFile(data / "data/table"), "kept");
  EXPECT_EQ(ReadFile(under_way), "arriving");
}

class KillPointTest : public UpdateTest {
 protected:
  // Every state of the cache that one launch goes through, as seen at each log line and frame.
  std::set<Files> StatesOfALaunch() {
    // A set, because most frames leave the folder unchanged and each state need be tried only
    // once.
    std::set<Files> states;
    each_frame = [&] { states.insert(FilesBelow(data.path())); };
    Boot();
    // Several steps can happen within one frame, and the log lines between them reveal states that
    // a look at each frame would miss.
    Subscription watch = Events().log_received.Subscribe([&](auto...) { each_frame(); });
    EXPECT_TRUE(RunSteps());
    // The function refers to the local set, so it must not stay installed after the return.
    each_frame = nullptr;
    return states;
  }

  void Restore(const Files& state) {
    // Nothing may still be running that could write into the folder while it is rebuilt. Only
    // files are restored, so empty folders are lost.
    Quit();
    fs::remove_all(data.path());
    fs::create_directory(data.path());
    for (const auto& [name, bytes] : state) data.Write(name, bytes);
  }
};

TEST_F(KillPointTest, APatchCanBeFinishedOrRolledBackFromAnyOfThem) {
  ASSERT_TRUE(Launch());
  Release third = second;
  third.version = 3;
  third.bundles["ui/main"] = "main 3";
  third.bundles["ui/shop"] = "shop";
  third.bundles.erase("model/hero");
  Publish(third);

  std::set<Files> states = StatesOfALaunch();
  // Guards the test itself: with fewer states, the loop would hardly try any interruption.
  EXPECT_GE(states.size(), 4u);
  for (const Files& state : states) {
    Restore(state);
    MakeCurrent(3);
    ASSERT_TRUE(Launch());
    ExpectInstalled(third);
    // What had arrived is not fetched again.
    size_t arrived = state.count("gameres/" + third.FileOf("ui/main")) +
                     state.count("gameres/" + third.FileOf("ui/shop"));
    // Version 3 needs two bundles, ui/main and ui/shop. A state that already holds one of them
    // leaves one request, and a state with both leaves none.
    EXPECT_EQ(server.Count(kRoot + "/res/"), 2 - int(arrived));

    // The same state is tried a second time, now with the CDN back at version 2. Where the
    // manifest already says 3, the patch was complete and there is nothing half done to roll back.
    Restore(state);
    if (SavedManifest().Version == 3) continue;
    MakeCurrent(2);
    ASSERT_TRUE(Launch());
    ExpectInstalled(second);
  }
}

TEST_F(KillPointTest, TheWipeForANewPackageCanBeFinishedFromAnyOfThem) {
  ASSERT_TRUE(Launch());
  updater().SaveVersionConfig();
  // Older than the cache, so that nothing but the wipe can get rid of that.
  Package(first, 2);
  MakeCurrent(1);
  // Lies outside what the wipe may touch, and so has to be there after every interruption.
  data.Write("data/table", "survives");

  std::set<Files> states = StatesOfALaunch();
  // The wipe goes through several steps, and the loop is worth something only if the watch has
  // caught them.
  EXPECT_GE(states.size(), 6u);
  for (const Files& state : states) {
    Restore(state);
    ASSERT_TRUE(Launch());
    ExpectInstalled(first);
    EXPECT_EQ(ReadFile(data / "data/table"), "survives");
  }
}

TEST_F(KillPointTest, ALeftoverThatNeverReachedTheDiskIsFetchedAgain) {
  MakeCurrent(1);
  ASSERT_TRUE(Launch());
  // The file has the right name for version 2 but holds only zeros, and the manifest of version 1
  // doesn't list it. The next launch must not take it for an arrived bundle by its name alone.
  data.Write("gameres/" + second.FileOf("model/hero"), Bytes(3000, '\0'));
  MakeCurrent(2);
  ASSERT_TRUE(Launch());
  ExpectInstalled(second);
}

}  // namespace
}  // namespace skiff::AssetPipeline
