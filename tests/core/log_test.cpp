/*
 * Checks where log entries go: the error file, the information file, the console, the engine's log
 * and the queue for the main thread. The clock is set by hand, which makes the file names
 * predictable. Init installs the hook on the engine's log and Release ends it, so the order of
 * these calls decides what reaches the error file.
 */
#include <filesystem>
#include <thread>

#include "core/files/io_helper.h"
#include "core/log/game_debug.h"
#include "core/log/game_debuger.h"
#include "core/log/game_watch.h"
#include "core/log/log_files.h"
#include "core/log/win_console.h"
#include "engine/base/files.h"
#include "support/engine_test.h"

namespace skiff {
namespace {

class LogTest : public EngineTest {
 protected:
  LogTest() {
    // 1 January 2024, 23:59 local time: tm_year counts from 1900, the unnamed tm_mon is 0 for
    // January, and -1 lets mktime work out daylight saving. One minute before midnight, a short
    // advance changes both day and hour.
    std::tm late_evening{.tm_min = 59, .tm_hour = 23, .tm_mday = 1, .tm_year = 124, .tm_isdst = -1};
    clock->SetUnix(double(std::mktime(&late_evening)));
    AllowErrors("bad");
  }

  std::string error_file = data / "Log/20240101_23.err";
};

TEST_F(LogTest, ARunKeepsToTheFileOfItsFirstErrorAndTheNextRunAppends) {
  GameDebug::LogError("bad 1", "at here");
  Relaunch();
  GameDebug::LogError("bad 2");
  // It is now 00:01 on the next day, yet the entry still goes to the file of 23 hours. Only after
  // Release does an error open a file named by the new time.
  clock->Advance(120);
  GameDebug::LogException(std::runtime_error("bad 3"));
  EXPECT_EQ(ReadFile(error_file), "bad 1\nat here\n\nbad 2\n\nstd::runtime_error: bad 3\n\n");

  GameDebug::Release();
  GameDebug::LogError("bad 4");
  EXPECT_EQ(ReadFile(data / "Log/20240102_00.err"), "bad 4\n\n");
}

TEST_F(LogTest, TheHookTakesTheEnginesErrorsAndSoDoublesOurOwn) {
  GameDebug::Init(false);
  GameDebug::Log("quiet");
  Log::Warning("mild");
  Log::Print(LogType::Error, "bad engine", "trace");
  // Written once directly and once more through the hook, so the file has it twice while the log
  // shows it once.
  GameDebug::LogError("bad own");
  GameDebug::Release();
  Log::Error("bad, but unheard");

  EXPECT_EQ(ReadFile(error_file), "bad engine\ntrace\n\nbad own\n\nbad own\n\n");
  EXPECT_EQ(CountLogged("bad own"), 1);
  EXPECT_FALSE(Logged("quiet"));
}

TEST_F(LogTest, LevelZeroDropsEverythingEvenWhatWasQueued) {
  GameDebug::Init(true);
  GameDebug::LogErrorInMainThread("dropped late");
  // The entry is still queued here. CallUpdate discards it at level 0, so raising the level later
  // does not bring it back.
  GameDebug::SetLogLevel(0);
  GameDebug::CallUpdate();
  GameDebug::LogErrorInMainThread("dropped at once");
  Log::Error("bad engine");
  GameDebug::SetLogLevel(2);
  GameDebug::CallUpdate();

  EXPECT_FALSE(Logged("dropped"));
  EXPECT_FALSE(IOHelper::Exists(error_file));
}

TEST_F(LogTest, WorkersWriteWholeEntriesAndQueueForTheMainThread) {
  constexpr int kWorkers = 4, kEach = 50;
  GameDebug::Init(true);
  std::vector<std::thread> workers;
  for (int i = 0; i < kWorkers; ++i) {
    workers.emplace_back([] {
      for (int n = 0; n < kEach; ++n) GameDebug::LogError("bad work", "trace");
      GameDebug::LogErrorInMainThread("bad news");
    });
  }
  // The file is complete only after the joins. Its 200 entries are identical, so the comparison
  // does not depend on thread order, but a torn entry would break it.
  for (std::thread& worker : workers) worker.join();

  std::string expected;
  for (int n = 0; n < kWorkers * kEach; ++n) expected += "bad work\ntrace\n\n";
  EXPECT_EQ(ReadFile(error_file), expected);
  EXPECT_FALSE(Logged("bad news"));
  GameDebug::CallUpdate();
  EXPECT_EQ(CountLogged("bad news"), kWorkers);
}

TEST_F(LogTest, OpeningIsTriedAgainButAFailedWriteIsFinal) {
  // A plain file named Log keeps the folder from being created, so the first error cannot open its
  // file; the second tries again.
  data.Write("Log", "a file in the folder's way");
  GameDebug::LogError("bad 1");
  IOHelper::Delete(data / "Log");
  GameDebug::LogError("bad 2");
  EXPECT_EQ(ReadFile(error_file), "bad 2\n\n");

  Relaunch();
  IOHelper::Delete(error_file);
  // /dev/full can be opened but refuses writes. After that failure the run writes no more, even
  // though the path is free again for "bad 4".
  std::filesystem::create_symlink("/dev/full", error_file);
  GameDebug::LogError("bad 3");
  std::filesystem::remove(error_file);
  GameDebug::LogError("bad 4");
  EXPECT_FALSE(IOHelper::Exists(error_file));
  EXPECT_EQ(CountLogged("bad"), 4);
}

TEST_F(LogTest, TheInformationFileAndTheConsoleTakeLinesOnceSwitchedOn) {
  GameDebug::outputs() = {.winConsole = true, .writeLog = true};
  // Logs kMaxLines + 1 lines, after which the next line goes to a second file with the suffix _1.
  for (int i = 0; i <= InformationFile::kMaxLines; ++i) GameDebug::Log("filler");

  LogStream console(std::fopen((data / "console").c_str(), "w"), &std::fclose);
  WinConsole::consoleWriter() = console.get();
  GameDebug::Log("last");
  // The stream is still open, so the line must have been flushed.
  EXPECT_EQ(ReadFile(data / "console"), "last\n");
  EXPECT_TRUE(ReadFile(data / "Log/20240101_235900.log").ends_with("filler\n"));
  EXPECT_EQ(ReadFile(data / "Log/20240101_235900_1.log"), "last\n");
}

TEST_F(LogTest, EachDebugGateHasItsOwnFlags) {
  // Silences CSGameDebuger alone; GameDebuger keeps logging until UpdateSetting.
  CSGameDebuger::flags().Release = true;
  CSGameDebuger::Log("hidden");
  GameDebuger::Log("a", "red");
  GameDebuger::Log(std::nullopt);
  GameDebuger::OrangeDebugLog("hidden");
  GameDebuger::YellowDebugLog("y", true);
  GameDebuger::UpdateSetting();
  GameDebuger::Log("hidden");

  EXPECT_TRUE(Logged("<color=red>a</color>"));
  EXPECT_TRUE(Logged("Null"));
  EXPECT_TRUE(TakeError("<color=yellow> ## y ## </color>"));
  EXPECT_FALSE(Logged("hidden"));
}

TEST_F(LogTest, OnlyWindowsFiltersInformationLines) {
  CSGameDebuger::HookOrrinLog(true);
  Log::Info("shown");
  // The hook was first installed on another platform, where the information line passed; it is
  // installed again to take up the change.
  Host::Current().platform = RuntimePlatform::Windows;
  CSGameDebuger::HookOrrinLog(true);
  Log::Info("hidden");
  Log::Warning("shown");
  EXPECT_EQ(CountLogged("shown"), 2);
  EXPECT_FALSE(Logged("hidden"));
}

TEST_F(LogTest, AWatchReportsOnce) {
  GameWatch::StartWatch("load");
  clock->Advance(0.25);
  GameWatch::EndWatch("load");
  // The first EndWatch used up the watch, so this one reports nothing.
  GameWatch::EndWatch("load");
  EXPECT_EQ(CountLogged("Tag:load  Interval:250ms"), 1);
}

}  // namespace
}  // namespace skiff
