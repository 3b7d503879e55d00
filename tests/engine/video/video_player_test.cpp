/*
 * Plays a small movie through the player and compares pixels, events and sound with what the movie
 * holds. The listeners append each event to one text, so a test can wait for an exact sequence.
 * Decoding takes real time but the movie follows the stepped time, so the tests often wait in
 * frames of zero length. The last test collects sources that must be refused with a reason.
 */
#include "engine/video/video_player.h"

#include <sys/stat.h>

#include "engine/base/files.h"
#include "engine/scene/scene_object.h"
#include "engine/video/movie_decoder.h"
#include "support/drawing.h"
#include "support/engine_test.h"
#include "support/paths.h"

namespace skiff {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// What it shows is told in movie/make_movie.cpp.
std::string Movie() { return BuildPath("tests/movie.mp4"); }

class VideoPlayerTest : public EngineTest {
 protected:
  VideoPlayerTest() {
    player->url = Movie();
    player->prepare_completed.Listen([this] { story += "prepared "; });
    player->loop_point_reached.Listen([this] { story += "end "; });
    player->failed.Listen([this] { story += "failed "; });
  }

  // Looks at one point whose colour changes with the pictures. The tolerance allows for the loss
  // in compressed video.
  bool Shows(Color color) {
    return testing::Value(player->texture().GetPixel(32, 40), IsColor(color, 0.05f));
  }
  // With the default of 0 the waiting frames take no time, so the decoder can catch up without the
  // movie moving on. Waiting for the end of a playing movie needs kFrame.
  [[nodiscard]] bool Until(const std::string& told, double seconds = 0) {
    return StepUntil([&] { return story == told; }, seconds);
  }

  Ref<VideoPlayer> player = &SceneObject::New("Screen").AddComponent<VideoPlayer>();
  std::string story;
};

TEST_F(VideoPlayerTest, EachPictureShowsAtItsTimeAndThenTheMovieEnds) {
  package.Write("Movies/intro.mp4", ReadFile(Movie()));
  player->url = "Movies/intro.mp4";
  player->Prepare();
  ASSERT_TRUE(Until("prepared "));
  EXPECT_EQ(player->texture().width(), 64);
  EXPECT_THAT(player->texture().GetPixel(32, 8), IsColor({1, 1, 1}));
  // The first picture is there after preparing, and two seconds without Play must not move it on.
  StepFor(2);
  EXPECT_TRUE(Shows({1, 0, 0}) && !player->playing());

  player->Play();
  Step(1, 0);
  // Twenty frames make 0.2 s, which is still red. The next steps bring the time to 0.3 s for green
  // and 0.74 s for blue.
  Step(20, 0.01);
  EXPECT_TRUE(Shows({1, 0, 0}) && player->playing());
  Step(1, 0.1);
  EXPECT_TRUE(StepUntil([&] { return Shows({0, 1, 0}); }));
  Step(1, 0.44);
  EXPECT_TRUE(StepUntil([&] { return Shows({0, 0, 1}); }));
  // Frames without length must not bring the end, however many there are. The 0.02 s after them
  // lead to 0.76 s, past it.
  Step(50, 0);
  EXPECT_EQ(story, "prepared ");
  Step(1, 0.02);
  EXPECT_TRUE(Until("prepared end "));
  EXPECT_TRUE(Shows({0, 0, 1}) && !player->playing());
}

TEST_F(VideoPlayerTest, ItLoopsAndItsListenersMayRestartOrDestroyIt) {
  player->looping = true;
  player->Play();
  ASSERT_TRUE(Until("prepared end ", kFrame));
  EXPECT_TRUE(StepUntil([&] { return Shows({1, 0, 0}); }));

  // Stops and starts the player inside its own event, which makes it prepare once more.
  Subscription restart = player->loop_point_reached.Subscribe([&] {
    player->Stop();
    player->Play();
  });
  // That second preparing destroys the player while it is still telling its listeners. Its texture
  // must go with it.
  Subscription destroy = player->prepare_completed.Subscribe([&] { DestroyNow(player); });
  Ref<Texture> texture = &player->texture();
  ASSERT_TRUE(Until("prepared end end prepared ", kFrame));
  Step(2);
  EXPECT_FALSE(player || texture);
}

TEST_F(VideoPlayerTest, TheSoundIsTheMoviesTone) {
  AudioData sound = MovieDecoder::Open(Movie())->ReadSound();
  EXPECT_NEAR(sound.seconds(), 0.75, 0.06);
  int rises = 0;
  // The samples of two channels alternate, so 2 * i and 2 * i + 2 are neighbours in one channel.
  // The loop covers 0.1 s to 0.6 s, clear of both ends of the sound, and 220 rises through zero in
  // half a second make a tone of 440 Hz.
  for (int i = sound.rate / 10; i < sound.rate * 6 / 10; ++i) {
    rises += sound.samples[2 * i] < 0 && sound.samples[2 * i + 2] >= 0;
  }
  EXPECT_NEAR(rises, 220, 2);
}

TEST_F(VideoPlayerTest, AnythingButALocalMovieFails) {
  // Opening a pipe that nobody writes to would block, so it has to be refused before it is opened.
  ASSERT_EQ(mkfifo((data / "pipe.mp4").c_str(), 0600), 0);
  Bytes movie = ReadFile(Movie());
  // The list below names this whole movie, so a missing part cannot be the reason for its failure.
  data.Write("part.mp4", movie);
  const std::pair<std::string, const char*> cases[] = {
      {"Movies/none.mp4", "no such file"},
      {data / "pipe.mp4", "no such file"},
      {"concat:" + Movie(), "no such file"},
      {"http://127.0.0.1:1/movie.mp4", "only local files"},
      {data.Write("cut.mp4", movie.substr(0, movie.size() / 2)), "Invalid data"},
      {data.Write("list.mp4", "ffconcat version 1.0\nfile part.mp4\n"), "no MP4"},
      {"file://" + data.Write("list.m3u8",
                              "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n"
                              "http://127.0.0.1:1/1.ts\n#EXT-X-ENDLIST\n"),
       "no MP4"},
  };
  for (const auto& [url, reason] : cases) {
    // The same player is used throughout, so each failure must also leave it ready for the next
    // source.
    story.clear();
    player->url = url;
    player->Play();
    ASSERT_TRUE(Until("failed ")) << url;
    EXPECT_TRUE(TakeError(reason)) << url;
  }

  // The second argument is the path of the decoding module, and there is none at this place.
  EXPECT_THAT([&] { MovieDecoder::Open(Movie(), data / "skiff-video.so"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("the video module is missing")));
}

}  // namespace
}  // namespace skiff
