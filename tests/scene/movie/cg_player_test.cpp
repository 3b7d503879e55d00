/*
 * Plays movies through CGPlayer and watches the picture, the finish callback and the input. Play
 * counts callbacks in `finished`, and UntilItShows steps until the video runs, so the tests look
 * at pixels or inject touches only once the movie is up.
 */
#include "scene/movie/cg_player.h"

#include "engine/video/video_player.h"
#include "support/paths.h"
#include "toolkit/controls/ui_button.h"
#include "toolkit/ui_fixture.h"

namespace skiff {
namespace {

class CGPlayerTest : public UITest {
 protected:
  void Play(const std::string& path) {
    CGPlayer::PlayCG(path, [this] { ++finished; });
  }
  // Call this after Play: the CGPlayer object has to exist, while its video component may still be
  // missing or not yet playing.
  [[nodiscard]] bool UntilItShows() {
    return StepUntil([] {
      auto* player = SceneObject::Find("CGPlayer")->GetComponent<VideoPlayer>();
      return player && player->playing();
    });
  }

  int finished = 0;
};

TEST_F(CGPlayerTest, TheMovieFillsTheScreenOnBlackAndPlaysToItsEnd) {
  AddBox("Under", {}, {2000, 2000});
  Play(BuildPath("tests/movie.mp4"));
  ASSERT_TRUE(UntilItShows());
  Picture picture = TakePicture();
  // 64 by 48 becomes 960 by 720.
  EXPECT_EQ(picture.Count({0, 0, 0}), 2 * 160 * 720);
  // The picture spans x from 160 to 1120, so both samples lie 5 pixels inside its edges.
  EXPECT_THAT(picture.At(165, 700), IsColor({1, 0, 0}, 0.05f));
  EXPECT_THAT(picture.At(1115, 20), IsColor({1, 1, 1}));

  ASSERT_TRUE(StepUntil([&] { return finished > 0; }, 0.125));
  Step(2);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(SceneObject::Find("CGPlayer"));
  EXPECT_EQ(TakePicture().Count({1, 1, 1}), 1280 * 720);
}

TEST_F(CGPlayerTest, ATouchCancelsItAndDoesNotReachTheUI) {
  SetGlobal("button", AddBox("Under").object().AddComponent<UIButton>());
  Run("clicks = 0 button.onClick = function() clicks = clicks + 1 end");
  Play(BuildPath("tests/movie.mp4"));
  ASSERT_TRUE(UntilItShows());

  Input::Inject::Click({640, 360});
  // Steps of zero length keep the movie from advancing, so only the touch can finish it, and it
  // does so in the second frame.
  Step(1, 0);
  EXPECT_EQ(finished, 0);
  Step(1, 0);
  EXPECT_EQ(finished, 1);
  Step(3);
  EXPECT_EQ(Eval<int>("clicks"), 0);

  // The same click now counts, which proves that the button was under that point all along.
  Input::Inject::Click({640, 360});
  Step(3);
  EXPECT_EQ(Eval<int>("clicks"), 1);
}

TEST_F(CGPlayerTest, AMissingOrDamagedMovieIsLoggedAndStillFinishes) {
  Play("Movies/none.mp4");
  // Both are started before any frame is stepped, and each must still call back.
  Play(data.Write("noise.mp4", std::string(4096, 'x')));
  ASSERT_TRUE(StepUntil([&] { return finished == 2; }));
  EXPECT_TRUE(TakeError("Movies/none.mp4"));
  EXPECT_TRUE(TakeError("noise.mp4"));
}

}  // namespace
}  // namespace skiff
