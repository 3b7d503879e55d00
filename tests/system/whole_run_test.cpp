// One run through everything, as a new player would meet it.

#include "system/sample_fixture.h"

namespace skiff {
namespace {

using testing::HasSubstr;
using testing::Not;

// The device file's name, or none for the desktop.
class WholeRunTest : public SampleFixture, public testing::WithParamInterface<std::string> {
 protected:
  std::string Play(const std::vector<std::string>& clicks) {
    // A run that gets stuck ends with code 3 after 240 seconds and fails below, instead of hanging
    // the suite.
    std::vector<std::string> options = {"--timeout", "240"};
    if (!GetParam().empty()) {
      options.insert(options.end(), {"--device", SourcePath("sample/devices/" + GetParam())});
    }
    Process player(Player(clicks, options));
    EXPECT_EQ(player.Wait(), 0) << player.output();
    EXPECT_EQ(player.errors(), "");
    return player.output();
  }
};

TEST_P(WholeRunTest, TheSampleUpdatesPlaysAndThenHasNothingToDownload) {
  std::string first = Play({"GreetButton", "TourButton", "Bag/Card/Jump", "Chat/Card/Wave",
                            "WalkButton", "TakeButton", "NextButton", "QuitButton"});
  size_t at = 0;
  for (const char* milestone :
       {"pass:False", "/staticRes/res/", "/script/patch_1_2", "sample: running version 2",
        "sample: Good morning from the patched scripts.", "sample: the bag shows item 76543",
        "sample: chat got #GAhoy!#n 你好", "sample: the island has loaded",
        "sample: the actor arrived", "sample: the island is closed", "sample: goodbye"}) {
    // Each search starts where the former milestone was found, so one that was printed too early
    // counts as missing.
    at = first.find(milestone, at);
    ASSERT_NE(at, first.npos) << milestone << " is missing or out of order in:\n" << first;
  }
  // Version 2 has to arrive as the patch from 1 to 2, not as the whole script.
  EXPECT_THAT(first, Not(HasSubstr("/script/script_2")));
  // The server is a separate process and may print the event after the player has exited, hence
  // the wait.
  EXPECT_TRUE(server.WaitForOutput(R"("eventId":1011)"));

  // The data folder is the first run's, so the downloads are already there and the version check
  // has to pass without fetching content.
  std::string second = Play({"QuitButton"});
  EXPECT_THAT(second, HasSubstr("pass:True"));
  EXPECT_THAT(second, HasSubstr("sample: running version 2"));
  for (const char* content :
       {"/resconfig/", "/staticRes/res/", "/script/patch_", "/script/script_"}) {
    EXPECT_THAT(second, Not(HasSubstr(content)));
  }
}

INSTANTIATE_TEST_SUITE_P(On, WholeRunTest, testing::Values("", "android.json"),
                         [](const auto& device) {
                           // GoogleTest accepts letters, digits and underscores in these names, so
                           // neither the empty string nor "android.json" could serve as it stands.
                           return device.param.empty() ? "Desktop" : "Android";
                         });

}  // namespace
}  // namespace skiff
