/*
 * Runs the desktop player's host services against real files, processes and signals. The fixture
 * fills the current host and registers the services before a test body runs, and the crash tests
 * then read back what the reporter left in the `Log` folder.
 */
#include "player/desktop/desktop_host.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "engine/base/files.h"
#include "engine/scene/scene_object.h"
#include "player/desktop/browser.h"
#include "player/desktop/log_crash_reporter.h"
#include "support/engine_test.h"

namespace skiff {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

class DesktopHostTest : public EngineTest {
 protected:
  DesktopHostTest() {
    DesktopHost::Fill(Host::Current());
    DesktopHost::ProvideServices();
  }

  CrashReporter& StartReporter() {
    CrashReporter& reporter = *Service<CrashReporter>();
    reporter.Configure("corvane", "1.18.0.7", "", 0);
    reporter.Start("0123456789");
    reporter.EnableExceptionHandler();
    return reporter;
  }

  std::string CrashReports() {
    std::string text;
    for (const auto& file : fs::directory_iterator(data / "Log")) text += ReadFile(file.path());
    return text;
  }
};

TEST_F(DesktopHostTest, TheBrowserGetsOneWebAddressAndNothingElse) {
  // The script ends each argument with `|` and renames the finished file, so a poll for
  // `opener.arguments` can't meet a half-written one.
  const std::string opener = data.Write(
      "opener",
      "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.part\" && mv \"$0.part\" \"$0.arguments\"\n");
  fs::permissions(opener, fs::perms::owner_all);
  Browser browser(opener);

  for (const char* url :
       {"", "--help", "file:///etc/passwd", "/bin/sh", " http://a", "http://a\nb"}) {
    EXPECT_FALSE(browser.Open(url)) << url;
  }
  const std::string url = "HTTPS://example.test/?a=$(id); b --c";
  EXPECT_TRUE(browser.Open(url));
  ASSERT_TRUE(StepUntil([&] { return fs::exists(opener + ".arguments"); }));
  // The single `|` at the end shows that the address arrived as one argument, with `$(id)`, `;`
  // and the spaces untouched by a shell.
  EXPECT_EQ(ReadFile(opener + ".arguments"), url + "|");

  EXPECT_FALSE(Browser(data / "missing").Open(url));
  EXPECT_TRUE(Logged("No such file"));
}

TEST_F(DesktopHostTest, AWebViewOpensEachShownPageOnce) {
  std::vector<std::string> opened;
  Host::Current().open_url = [&](const std::string& url) { opened.push_back(url); };
  auto& view = SceneObject::New("page").AddComponent<WebView>();
  view.Load("never shown");
  view.Load("first");
  // Only the latest address loaded before `Show` is opened. Turning the view off and on adds
  // nothing, and a load while shown opens at once.
  view.Show();
  view.SetEnabled(false);
  view.SetEnabled(true);
  view.Load("second");
  EXPECT_THAT(opened, testing::ElementsAre("first", "second"));
}

TEST_F(DesktopHostTest, LoggedExceptionsAreReportedWithinBounds) {
  AllowErrors("failure");
  StartReporter().SetUserId("player-9");
  Log::Error("a plain failure");
  EXPECT_EQ(CrashReports(), "");

  // Halving `i` logs each of 500 texts twice. The report holds `failure 99` but not `failure 100`,
  // so the limit counts 100 different texts and not 100 calls.
  for (int i = 0; i < 1000; ++i) {
    Log::Exception(std::runtime_error("failure " + std::to_string(i / 2)));
  }
  const std::string reports = CrashReports();
  EXPECT_THAT(reports, AllOf(HasSubstr("App id: 0123456789\nVersion: 1.18.0.7\nChannel: corvane\n"
                                       "User: player-9\n"),
                             HasSubstr("System: Linux"), HasSubstr("failure 99\n"),
                             testing::Not(HasSubstr("failure 100\n"))));
  EXPECT_EQ(reports.find("failure 0\n"), reports.rfind("failure 0\n"));
}

// The volatile buffer and the addition after the call keep each frame at 4 KiB or more, so the
// recursion really runs out of stack.
[[gnu::noinline]] int Overflow(int depth) {
  volatile char ballast[4096];
  ballast[0] = char(depth);
  return depth < 0 ? 0 : Overflow(depth + 1) + ballast[0];
}

TEST_F(DesktopHostTest, AFatalSignalIsReportedAndStillFatal) {
  // The reporter starts inside the statement under test, so its handlers are installed in the
  // child process that dies. The parent then reads the files left behind.
  auto crash = [&](auto how) {
    const rlimit no_core_file{};
    setrlimit(RLIMIT_CORE, &no_core_file);
    StartReporter().SetUserId("player-9");
    how();
  };
  EXPECT_EXIT(crash([] { std::raise(SIGABRT); }), testing::KilledBySignal(SIGABRT), "");
  EXPECT_DEATH(crash([] { Overflow(0); }), "");
  EXPECT_THAT(CrashReports(),
              AllOf(HasSubstr("User: player-9"), HasSubstr("Fatal signal: SIGABRT\n"),
                    HasSubstr("Fatal signal: SIGSEGV\n"), HasSubstr("player_tests")));
}

}  // namespace
}  // namespace skiff
