/*
 * Starts the built player as a child process and judges it by exit code, output, error stream and
 * last screenshot. The fixture's Player() supplies a headless command that already accepts the
 * agreement and the update; a test adds clicks and options, or damages its own copy of the
 * package, before the process starts. Three exit codes carry the results: 0 when the game quits, 2
 * when the player cannot start or save, 3 when the time-out ends the run. The error stream is
 * checked apart from the output, where the scripts and prompts print.
 */
#include <csignal>
#include <set>

#include "core/files/game_res_path.h"
#include "support/drawing.h"
#include "support/virtual_display.h"
#include "system/sample_fixture.h"

namespace skiff {
namespace {

using testing::HasSubstr;
using namespace std::string_literals;
using PlayerTest = SampleFixture;

TEST_F(PlayerTest, APackageRunsWithoutAServerAndItsButtonAnswers) {
  // The fixture's server still runs, so the greeting is the evidence: packaged scripts say "Good
  // evening", patched ones "Good morning".
  EditSettings(R"("updateMode": 2)", R"("updateMode": 3)");
  Process player(Player({"GreetButton", "QuitButton"}, {"--screenshot", folder / "last.png"}));
  EXPECT_EQ(player.Wait(), 0);
  EXPECT_EQ(player.errors(), "");
  EXPECT_THAT(player.output(), HasSubstr("Good evening from the packaged scripts."));
  EXPECT_THAT(ReadFile(folder / "last.png"), testing::StartsWith("\x89PNG"));
}

TEST_F(PlayerTest, TheHotKeyGreetsInARealWindow) {
  VirtualDisplay display;
  std::vector<std::string> command = Player({});
  // The --click options stay in the command, so the windowed run still gets past the agreement and
  // the update by itself.
  std::erase(command, "--headless");
  Process player(command);
  ASSERT_TRUE(player.WaitForOutput("sample: running")) << player.errors();
  // The pattern "." matches a window with a non-empty name. With --sync the focus is awaited
  // before "h" is sent; without it the key could arrive while no window listens.
  display.Do({"search", "--onlyvisible", "--name", ".", "windowfocus", "--sync", "key", "h"});
  EXPECT_TRUE(player.WaitForOutput("Good morning from the patched scripts."));
}

TEST_F(PlayerTest, TheHomeScreenKeepsClearOfTheNotch) {
  Process player(Player({"QuitButton"}, {"--device", SourcePath("sample/devices/android.json"),
                                         "--screenshot", folder / "last.png"}));
  ASSERT_EQ(player.Wait(), 0) << player.errors();
  // The buttons begin 88 units into the safe area: 138 pixels, after the notch's 110.
  Picture picture(Image::Decode(ReadFile(folder / "last.png")));
  Color teal{0.08f, 0.62f, 0.56f};
  // The buttons should begin at column 110 + 138 = 248. Columns 0 to 245 must hold no teal and
  // columns 246 to 251 must hold some, which allows two pixels of rounding before the edge.
  EXPECT_EQ(picture.Count(teal, {0, 0, 246, 1125}), 0);
  EXPECT_GT(picture.Count(teal, {246, 0, 6, 1125}), 0);
}

TEST_F(PlayerTest, SignalsAndTheTimeOutRunTheQuitCallbacks) {
  for (int signal : {SIGINT, SIGTERM}) {
    Process player(Player({}));
    // The signal must wait until the scripts run, or there might be no quit callback yet to print
    // the goodbye.
    ASSERT_TRUE(player.WaitForOutput("sample: running")) << player.errors();
    player.Signal(signal);
    EXPECT_EQ(player.Wait(), 0);
    EXPECT_THAT(player.output(), HasSubstr("sample: goodbye"));
  }
  EXPECT_EQ(Process(Player({}, {"--timeout", "0.2"})).Wait(), 3);
  Process second(Player({}, {"--timeout", "1"}));
  EXPECT_EQ(second.Wait(), 3);
  EXPECT_EQ(second.errors(), "skiff: timed out after 1 second\n");
}

TEST_F(PlayerTest, AHeadlessRunPrintsItsMessageBoxes) {
  // The damaged file makes start-up stop at a message box, and the --click for its button is what
  // lets the run end with 0.
  ReplaceFile(package + "/resConfig.jz", "damaged");
  Process player(Player({"simple_OKButton"}));
  EXPECT_EQ(player.Wait(), 0);
  EXPECT_THAT(player.output(), HasSubstr("包内资源配置信息丢失，请重新下载游戏\n"
                                         "Buttons for --click: simple_OKButton\n"));
}

// A first launch that nobody answers: it says what it waits for, that it timed out, and which
// buttons it never found.
TEST_F(PlayerTest, AHeadlessRunSaysWhatItWaitsForAndWhatItMissed) {
  // The command is written out because Player() would also press UpdateRes/OkBtn, and here the
  // update prompt has to stay unanswered until the time-out.
  Process player({BuildPath("bin/skiff"), "--package", package, "--data", data, "--headless",
                  "--timeout", "4", "--click", "AgreeButton", "--click", "Nowhere/Button"});
  EXPECT_EQ(player.Wait(), 3);
  std::string output = player.output();
  EXPECT_THAT(output, HasSubstr("Agreement: 用户协议与隐私政策 "));
  EXPECT_THAT(output, HasSubstr("\nButtons for --click: CloseBtn, NotAgreeButton, AgreeButton\n"));
  EXPECT_THAT(output, testing::ContainsRegex("Update prompt: 游戏内容更新 需要更新 .+游戏内容\n"
                                             "Buttons for --click: UpdateRes/OkBtn\n"));
  // The missed click is reported as the last line of the output; the error stream holds just the
  // time-out.
  EXPECT_THAT(output, testing::EndsWith("\nskiff: --click Nowhere/Button pressed nothing\n"));
  EXPECT_THAT(output, testing::Not(HasSubstr("AgreeButton pressed nothing")));
  EXPECT_EQ(player.errors(), "skiff: timed out after 4 seconds\n");
}

// The player refuses a package without one of these; with no more than these, and the font, every
// view that start-up may show draws cleanly, and in no magenta, which a missing shader gives.
TEST_F(PlayerTest, StartUpNeedsNoMoreThanTheResourcesThatThePackageCheckAsksFor) {
  namespace fs = std::filesystem;
  std::set<fs::path> needed;
  for (const char* name : GameResPath::kStartUpResources) needed.insert(name);
  std::vector<fs::path> others;
  for (const auto& file : fs::recursive_directory_iterator(package + "/resources")) {
    // Names are made relative to the resources folder because the required list is written that
    // way.
    fs::path name = fs::relative(file.path(), package + "/resources");
    if (file.is_regular_file() && !needed.contains(name) && *name.begin() != "Fonts") {
      // Files are collected first and removed afterwards, since deleting while a directory
      // iterator walks the tree leaves it unspecified what the iterator still visits.
      others.push_back(file.path());
    }
  }
  // With nothing to remove, the runs below would prove nothing about the list.
  ASSERT_FALSE(others.empty());
  for (const fs::path& file : others) fs::remove(file);

  // The refusal's question over the agreement; then, agreed, the update prompt.
  for (auto [click, shown] :
       {std::pair("NotAgreeButton", "Message box: "), {"AgreeButton", "Update prompt: "}}) {
    std::string screenshot = folder / (click + ".png"s);
    Process player({BuildPath("bin/skiff"), "--package", package, "--data", data, "--headless",
                    "--timeout", "3", "--screenshot", screenshot, "--click", click});
    // Nothing answers the view that the click leads to, so it is still on the screen when the
    // time-out takes the screenshot.
    EXPECT_EQ(player.Wait(), 3);
    EXPECT_EQ(player.errors(), "skiff: timed out after 3 seconds\n");
    EXPECT_THAT(player.output(), HasSubstr(shown));
    Picture picture(Image::Decode(ReadFile(screenshot)));
    // An empty picture would pass the magenta check below, so a drawn button is required as well.
    EXPECT_GT(picture.Count({0.08f, 0.62f, 0.56f}), 1000) << click;  // a button's teal
    EXPECT_EQ(picture.Count({1, 0, 1}, 0.1f), 0) << click;
  }
}

// A screenshot's folder is made; one that cannot be is named, with the reason, and fails the run.
TEST_F(PlayerTest, AScreenshotThatCannotBeSavedSaysWhy) {
  std::string made = folder / "shots/new/last.png";
  Process player(Player({}, {"--timeout", "0.2", "--screenshot", made}));
  EXPECT_EQ(player.Wait(), 3);
  EXPECT_THAT(ReadFile(made), testing::StartsWith("\x89PNG"));

  // A regular file stands where the folder should be, so making the path fails. The exit code is
  // then 2 instead of the time-out's 3.
  std::string blocked = folder.Write("blocked", "a file") + "/last.png";
  Process refused(Player({}, {"--timeout", "0.2", "--screenshot", blocked}));
  EXPECT_EQ(refused.Wait(), 2);
  EXPECT_THAT(refused.errors(),
              testing::EndsWith("skiff: Could not write " + blocked + ": Not a directory\n"));
}

TEST_F(PlayerTest, WhatCannotStartSaysWhyInOneLine) {
  // Splitting "message\n" gives the message and an empty string, so a second line or a missing
  // final newline fails the match.
  auto expect_refusal = [](const std::vector<std::string>& command, const std::string& named) {
    Process player(command);
    EXPECT_EQ(player.Wait(), 2) << named;
    EXPECT_THAT(Split(player.errors(), '\n'), testing::ElementsAre(HasSubstr(named), ""));
  };
  expect_refusal({BuildPath("bin/skiff"), "--package", package}, "--data");
  expect_refusal(Player({}, {"--fps", "fast"}), "--fps");
  // Besides plain nonsense these cover trailing text, values that parse as floating point but are
  // no duration, and both ends of a double's range: 1e400 overflows and 1e-320 lies below the
  // smallest normal value.
  for (auto seconds : {"0", "-1", "abc", "5s", "nan", "inf", "1e400", "1e-320"}) {
    expect_refusal(Player({}, {"--timeout", seconds}),
                   std::string("--timeout: takes a number of seconds above 0, not ") + seconds);
  }
  expect_refusal(Player({}, {"--device", folder.Write("phone.json", "{")}), "phone.json");

  // Blanking both display variables and moving the runtime folder keeps the player from finding
  // the X or Wayland session of whoever runs the test.
  Process windowed({BuildPath("bin/skiff"), "--package", package, "--data", data}, {},
                   {"DISPLAY=", "WAYLAND_DISPLAY=", "XDG_RUNTIME_DIR=" + folder.path()});
  EXPECT_EQ(windowed.Wait(), 2);
  EXPECT_THAT(windowed.errors(), HasSubstr("there is no display; run with --headless"));
  // A window that fails for another reason would fail as well without one.
  Process driverless({BuildPath("bin/skiff"), "--package", package, "--data", data}, {},
                     {"SDL_VIDEODRIVER=dummy"});
  EXPECT_EQ(driverless.Wait(), 2);
  EXPECT_THAT(driverless.errors(), HasSubstr("skiff: cannot open a window: "));
  EXPECT_THAT(driverless.errors(), testing::Not(HasSubstr("headless")));

  std::string atlas = package + "/resources/Built-inAssets/Atlas.prefab";
  auto kept = ReadFile(atlas);
  std::filesystem::remove(atlas);
  expect_refusal(Player({}), "not a usable package: " + atlas + " is missing");
  // The atlas goes back so that the next refusals come from their own damage.
  ReplaceFile(atlas, kept);

  ReplaceFile(package + "/Textures/PackageConfig.bytes", "[");
  expect_refusal(Player({}), "PackageConfig.bytes");
  // PackageConfig.bytes is still damaged here, yet the one line must name the script: a missing
  // script is reported first.
  std::filesystem::remove(package + "/script");
  expect_refusal(Player({}), "package/script");
}

}  // namespace
}  // namespace skiff
