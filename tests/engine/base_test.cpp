/*
 * Checks the groundwork under the engine: per-run slots, the thread pool, saved preferences, file
 * replacement, and the readers of bytes and text. The engine tests use Relaunch or Quit to see
 * what is finished, saved or forgotten when a run ends. The rest call plain functions, mostly with
 * damaged or borderline input.
 */
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/base/thread_pool.h"
#include "engine/host/preferences.h"
#include "support/engine_test.h"

namespace skiff {
namespace {

using BaseTest = EngineTest;
using namespace std::string_literals;

// Making `Second` makes `First` on the way, so `First` is complete earlier and must go later;
// otherwise the reference in `Second` would dangle during its destructor. The text is static
// because local classes cannot reach a plain local variable.
TEST_F(BaseTest, SlotsGoInReverseOrderAndStartAfresh) {
  static std::string order;
  struct First {
    ~First() { order += "first "; }
    int value = 0;
  };
  struct Second {
    ~Second() { order += "second "; }
    First& first = Slot<First>();
  };
  order.clear();
  Slot<Second>().first.value = 1;
  Relaunch();
  EXPECT_EQ(order, "second first ");
  EXPECT_EQ(Slot<First>().value, 0);
}

// `delivered` needs no atomic, as it changes only in work posted to the main thread. The event is
// heard once, for the main thread's own message and not for the fifty from workers. Quit must
// finish queued work before it returns, since the tasks refer to locals of this test.
TEST_F(BaseTest, PoolWorkComesBackToTheMainThreadAndIsFinishedAtQuit) {
  int delivered = 0;
  std::atomic<int> heard = 0, worked = 0;
  Subscription listening = Events().log_received.Subscribe([&](auto, auto, auto) { ++heard; });
  for (int i = 0; i < 50; ++i) {
    ThreadPool::Queue([&] {
      Log::Info("from a worker");
      PostToMainThread([&] { delivered += engine().OnMainThread(); });
    });
  }
  ASSERT_TRUE(StepUntil([&] { return delivered == 50; }));
  Log::Info("from the main thread");
  EXPECT_EQ(heard, 1);

  for (int i = 0; i < 50; ++i) ThreadPool::Queue([&] { ++worked; });
  Quit();
  EXPECT_EQ(worked, 50);
}

TEST_F(BaseTest, PreferencesAreSavedWithTheFrameAndADamagedFileIsSetAside) {
  Preferences::SetInt("level", 3);
  Preferences::SetFloat("volume", 1);
  Step();
  EXPECT_THAT(ReadFile(data / "preferences.json"), testing::HasSubstr(R"("level": 3)"));
  // No step follows, so the relaunch itself has to save this.
  Preferences::SetString("name", "云");
  Relaunch();
  EXPECT_EQ(Preferences::GetString("name"), "云");
  EXPECT_EQ(Preferences::GetFloat("volume"), 1);
  // A value of another type counts as absent and gives the default.
  EXPECT_EQ(Preferences::GetInt("name", -1), -1);

  data.Write("preferences.json", "{\"level\": ");
  Relaunch();
  EXPECT_FALSE(Preferences::HasKey("level"));
  EXPECT_TRUE(TakeError("preferences.json.damaged"));
  EXPECT_EQ(ReadFile(data / "preferences.json.damaged"), "{\"level\": ");
}

// A folder with a file in it takes the place of preferences.json, so saving fails. The obstacle is
// removed before the folder, which `remove` deletes only when empty. No value is set again: the
// pending one must survive the failure.
TEST_F(BaseTest, PreferencesThatCouldNotBeSavedAreTriedAgainAtTheEnd) {
  Preferences::SetInt("level", 3);
  std::string obstacle = data.Write("preferences.json/obstacle", "");
  Step(2);
  EXPECT_TRUE(TakeError("Could not write"));

  std::remove(obstacle.c_str());
  std::remove((data / "preferences.json").c_str());
  Relaunch();
  EXPECT_EQ(Preferences::GetInt("level"), 3);
}

// A limit of 100 bytes on file size stands in for the full disk.
TEST(Files, AFullDiskLeavesTheOldFileAndNothingElse) {
  TempFolder folder;
  ReplaceFile(folder / "new/file", "old");
  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  // The hard limit stays as it was, because an ordinary process could not raise it again.
  rlimit small = {100, usual.rlim_max};
  // Unless ignored, this signal would end the process before the write could fail with an error.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  EXPECT_THROW(ReplaceFile(folder / "new/file", Bytes(1000, 'x')), std::system_error);
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_EQ(ReadFile(folder / "new/file"), "old");
  // One entry means that no half-written file is left beside the old one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "new"), {}), 1);
}

// Two dots count only as a whole part of the path, after either kind of slash. "a/../b" is refused
// although it would end up inside. The `s` suffix keeps the zero byte in the last name.
TEST(Files, NamesThatLeaveTheirFolderAreKnown) {
  for (auto name : {"a", "a/b..c", "..a/b"}) EXPECT_TRUE(StaysInside(name)) << name;
  for (auto name : {"/a"s, "\\a"s, ".."s, "a/../b"s, "a\\..\\b"s, "c:/a"s, "a\0b"s}) {
    EXPECT_FALSE(StaysInside(name)) << name;
  }
}

// Text follows its length, stored seven bits to a byte with the lowest first: 0xAC 0x02 is 44 + 2
// * 128 = 300. A count larger than the bytes left is refused, as is a length that runs past five
// bytes.
TEST(ByteReader, ReadsWhatIsThereAndNoMore) {
  Bytes bytes = "\x01\x02\xAC\x02"s + Bytes(300, 't');
  ByteReader reader(bytes, std::endian::big);
  EXPECT_EQ(reader.Read<uint16_t>(), 0x0102);
  EXPECT_EQ(reader.ReadText().size(), 300u);
  EXPECT_THROW(reader.Read<uint8_t>(), FormatError);
  EXPECT_THROW(ByteReader("\x03\0\0\0ab"s).ReadCount(), FormatError);
  EXPECT_THROW(ByteReader("\xFF\xFF\xFF\xFF\xFF\x01").ReadText(), FormatError);

  ByteWriter writer(std::endian::big);
  writer.Write<uint16_t>(0x0102);
  writer.WriteText(Bytes(300, 't'));
  EXPECT_EQ(writer.bytes(), bytes);
}

// A sequence cut short becomes one replacement character, not one for each byte. 2147483648 is one
// more than an int holds.
TEST(Text, BadInputHasAPlainAnswer) {
  EXPECT_EQ(DecodeUtf8("a\xFF云\xE4\xBA"), U"a\uFFFD云\uFFFD");
  EXPECT_EQ(ParseInt(" +12 "), 12);
  for (auto text : {"", "1x", "+-1", "2147483648"}) EXPECT_EQ(ParseInt(text), std::nullopt) << text;
}

}  // namespace
}  // namespace skiff
