#include <csignal>

#include "system/sample_fixture.h"

namespace skiff {
namespace {

using testing::HasSubstr;
using PlayerTest = SampleFixture;

TEST_F(PlayerTest, APackageRunsWithoutAServerAndItsButtonAnswers) {
  EditSettings(R"("updateMode": 2)", R"("updateMode": 3)");
  Process player(Player({"GreetButton", "QuitButton"}, {"--screenshot", folder / "last.png"}));
  EXPECT_EQ(player.Wait(), 0);
  EXPECT_EQ(player.errors(), "");
  EXPECT_THAT(player.output(), HasSubstr("Good evening from the packaged scripts."));
  EXPECT_THAT(ReadFile(folder / "last.png"), testing::StartsWith("\x89PNG"));
}

TEST_F(PlayerTest, SignalsAndTheTimeOutRunTheQuitCallbacks) {
  for (int signal : {SIGINT, SIGTERM}) {
    Process player(Player({}));
    ASSERT_TRUE(player.WaitForOutput("sample: running")) << player.errors();
    player.Signal(signal);
    EXPECT_EQ(player.Wait(), 0);
    EXPECT_THAT(player.output(), HasSubstr("sample: goodbye"));
  }
  EXPECT_EQ(Process(Player({}, {"--timeout", "0.2"})).Wait(), 3);
}

TEST_F(PlayerTest, AHeadlessRunPrintsItsMessageBoxes) {
  ReplaceFile(package + "/resConfig.jz", "damaged");
  Process player(Player({"simple_OKButton"}));
  EXPECT_EQ(player.Wait(), 0);
  EXPECT_THAT(player.output(), HasSubstr("包内资源配置信息丢失，请重新下载游戏"));
}

TEST_F(PlayerTest, WhatCannotStartSaysWhyInOneLine) {
  auto expect_refusal = [](const std::vector<std::string>& command, const std::string& named) {
    Process player(command);
    EXPECT_EQ(player.Wait(), 2) << named;
    EXPECT_THAT(Split(player.errors(), '\n'), testing::ElementsAre(HasSubstr(named), ""));
  };
  expect_refusal({BuildPath("bin/skiff"), "--package", package}, "--data");
  expect_refusal(Player({}, {"--fps", "fast"}), "--fps");
  expect_refusal(Player({}, {"--device", folder.Write("phone.json", "{")}), "phone.json");

  ReplaceFile(package + "/Textures/PackageConfig.bytes", "[");
  expect_refusal(Player({}), "PackageConfig.bytes");
  std::filesystem::remove(package + "/script");
  expect_refusal(Player({}), "package/script");
}

}  // namespace
}  // namespace skiff
