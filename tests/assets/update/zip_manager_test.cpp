/*
 * Runs real extractions through ZipManager and checks the callbacks, errors and files that result.
 * A task being done and its delivery are separate events: Await steps the engine until the proxy
 * is done, and the callback comes at a later poll, by the timer after StarWork or by a direct call
 * of CheckOutZipProxyList. Archives come from Python, and some are then altered byte by byte to
 * provoke failures.
 */
#include "assets/update/zip_manager.h"

#include <filesystem>

#include "assets/update/update_fixture.h"
#include "support/process.h"

namespace skiff::AssetPipeline {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// An archive at argv[1] with one entry of argv[2] MiB of zeros, made piece by piece.
constexpr char kZerosProgram[] = R"(
import sys, zipfile
info = zipfile.ZipInfo("zeros")
info.compress_type = zipfile.ZIP_DEFLATED
with zipfile.ZipFile(sys.argv[1], "w") as out, out.open(info, "w", force_zip64=True) as entry:
    for _ in range(int(sys.argv[2])):
        entry.write(bytes(1 << 20))
)";

class ZipManagerTest : public EngineTest {
 protected:
  ZipManager& zip() { return *ZipManager::Instance(); }
  // A failed ASSERT leaves only this helper, so the calling test goes on after a timeout.
  void Await(const std::shared_ptr<const ZipProxy>& task) {
    ASSERT_TRUE(StepUntil([&] { return task->IsDone(); }));
  }
};

TEST_F(ZipManagerTest, DeliversAtThePollAndWillNotStopBeforeThat) {
  std::string archive = package.Write("a.zip", ZipOf({{"in/", ""}, {"in/一", "1"}, {"two", "2"}}));
  int delivered = 0;
  zip().StarWork();
  auto task = zip().Extract(
      archive, data.path(), [&](const ZipProxy&) { ++delivered; }, nullptr);
  Await(task);
  // The task is done but not yet delivered, so the stop must be refused and the later poll must
  // still deliver it.
  zip().StopWork();
  EXPECT_TRUE(Logged("currently there are compression tasks，can not stop"));
  EXPECT_EQ(delivered, 0);

  ZipProxy::LogMessage() = true;
  StepFor(0.25);
  EXPECT_TRUE(Logged(archive + " 100%"));
  EXPECT_EQ(delivered, 1);
  EXPECT_EQ(zip().Progress, 1);
  // The folder "in/" counts as an entry, which makes three, while FilesBelow lists only the two
  // files.
  EXPECT_EQ(task->total_count(), 3);
  EXPECT_EQ(FilesBelow(data.path()), (Files{{"in/一", "1"}, {"two", "2"}}));

  // With nothing left to deliver this stop takes effect, so the next task finishes but stays in
  // the list, as no poll collects it.
  zip().StopWork();
  Await(zip().Extract(archive, data.path(), nullptr, nullptr));
  StepFor(1);
  EXPECT_TRUE(zip().HasTask());
}

TEST_F(ZipManagerTest, EachTaskIsDeliveredOnceWhateverTheCallbacksDo) {
  std::vector<std::string> calls;
  std::shared_ptr<const ZipProxy> nested;
  // The bytes are no ZIP archive, so each task fails quickly, and a failed task must be delivered
  // as well. The callback copies name and then, since it runs after start has returned.
  auto start = [&](std::string name, std::function<void()> then) {
    return zip().Extract(name, data.path(), "no archive", nullptr, [&calls, name, then](auto&) {
      calls.push_back(name);
      then();
    });
  };
  Await(start("throws", [] { throw std::runtime_error("careless"); }));
  Await(start("starts", [&] { nested = start("nested", [] {}); }));
  // Polls from within a delivery. The name is recorded before then() runs, so the expected order
  // holds even if this inner poll already delivers "nested".
  Await(start("polls", [&] { zip().CheckOutZipProxyList(); }));
  zip().CheckOutZipProxyList();
  Await(nested);
  zip().CheckOutZipProxyList();
  EXPECT_THAT(calls, ElementsAre("throws", "starts", "polls", "nested"));
  EXPECT_TRUE(TakeError("careless"));
  EXPECT_FALSE(zip().HasTask());
}

TEST_F(ZipManagerTest, RefusesAnArchiveBeyondItsLimitsBeforeWritingAnything) {
  zip().limits = {.bytes = 10, .entries = 3};
  struct Case {
    Files entries;
    std::string error;  // empty when it is unpacked
  };
  // The first case meets both limits exactly, with 5 + 5 bytes and three entries, and passes. The
  // others exceed one limit each: 5 + 5 + 1 bytes in total, 11 bytes in one entry, and four
  // entries counting the folder.
  const Case kCases[] = {
      {{{"a", "12345"}, {"b/", ""}, {"b/c", "67890"}}, ""},
      {{{"a", "12345"}, {"b", "67890"}, {"c", "!"}}, "more than 10 bytes"},
      {{{"a", "12345678901"}}, "more than 10 bytes"},
      {{{"a", "1"}, {"b", "2"}, {"c/", ""}, {"d", "3"}}, "more than 3 entries"},
  };
  // Opening it would read all the entries that its list holds, whatever its end says, and make
  // room for 65,536 more past the first.
  Bytes lying = ZipOf({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}});
  // Bytes 8 to 11 of the end record hold two 16-bit entry counts, both set to 1 here although four
  // entries are listed. The explicit length keeps the zero bytes in the view.
  lying.replace(lying.rfind("PK\5\6") + 8, 4, BytesView("\1\0\1\0", 4));
  auto task = zip().Extract("lying.zip", data / "out", lying, nullptr, nullptr);
  Await(task);
  EXPECT_THAT(task->IsError() ? task->error() : "",
              HasSubstr("opening its lists of entries takes more than"));

  for (const Case& test : kCases) {
    // Removed before each case, so that a missing folder afterwards proves that the refused
    // archive wrote nothing.
    fs::remove_all(data / "out");
    auto task = zip().Extract("a.zip", data / "out", ZipOf(test.entries), nullptr, nullptr);
    Await(task);
    if (test.error.empty()) {
      EXPECT_FALSE(task->IsError()) << task->error();
      EXPECT_EQ(FilesBelow(data / "out").size(), 2u);
    } else {
      EXPECT_THAT(task->IsError() ? task->error() : "", HasSubstr(test.error));
      EXPECT_FALSE(fs::exists(data / "out"));
    }
  }
}

TEST_F(ZipManagerTest, ItsEndStopsTheExtractionsUnderWay) {
  std::string archive = package / "zeros.zip";
  OutputOf({"python3", "-c", kZerosProgram, archive, "256"});
  auto task = zip().Extract(archive, data.path(), nullptr, nullptr);
  // Waits until the first output appears, so that Quit interrupts an extraction of 256 MiB that
  // has already begun writing.
  ASSERT_TRUE(StepUntil([&] { return !fs::is_empty(data.path()); }));
  Quit();
  EXPECT_THAT(task->IsError() ? task->error() : "", HasSubstr("stopped"));
  EXPECT_TRUE(fs::is_empty(data.path()));

  // One that was still queued stops while it opens the archive, in memory or in its file.
  std::string file = package.Write("queued.zip", ZipOf({{"a", "1"}}));
  // The first pass gives the archive's bytes, the second only its path. The error starts with "ZIP
  // archive" or with the path accordingly.
  for (std::optional<Bytes> bytes :
       {std::optional<Bytes>(ReadFile(file)), std::optional<Bytes>()}) {
    ZipProxy queued(file, data / "queued", bytes);
    // Stopping before Run, on the same thread, makes sure that the stop is already set when the
    // archive is opened.
    queued.Stop();
    queued.Run();
    EXPECT_EQ(queued.IsError() ? queued.error() : "", (bytes ? "ZIP archive" : file) + ": stopped");
  }
}

TEST_F(ZipManagerTest, AFailedEntryEndsTheTaskAndLeavesNoFile) {
  Bytes archive = ZipOf({{"a", "sound"}, {"b", Bytes(100'000, 'b')}, {"c", "never reached"}});
  // The search from 1 skips the first entry's header at 0. The second header takes 30 bytes and
  // its name 1, so offset 60 is 29 bytes into the compressed data. The XOR is sure to change that
  // byte.
  archive[archive.find("PK\3\4", 1) + 60] ^= 0x55;  // in the data of the second entry
  auto task = zip().Extract("a.zip", data.path(), archive, nullptr, nullptr);
  Await(task);
  EXPECT_TRUE(task->IsError());
  // The entry before the damage stays, the partly written "b" is removed, and "c" is not unpacked.
  EXPECT_EQ(FilesBelow(data.path()), (Files{{"a", "sound"}}));
}

}  // namespace
}  // namespace skiff::AssetPipeline
