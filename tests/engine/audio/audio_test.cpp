/*
 * Checks sound from file to speaker: decoding, mixing, the timing of sources and the SDL device.
 * Clips are tones that sox writes into the test's data folder and the engine decodes again. The
 * mixer is driven directly with samples small enough to work out by hand, while the device tests
 * choose an SDL driver through the environment before they create the device.
 */
#include <algorithm>
#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sdl/sdl_audio_device.h"
#include "engine/audio/tones.h"
#include "engine/base/files.h"
#include "engine/content/object_template.h"
#include "support/script_test.h"

namespace skiff {
namespace {

using testing::ElementsAre;

class AudioTest : public ScriptTest {
 protected:
  // Null when the bytes do not decode or the asset is not a clip.
  AudioClip* Decode(const std::string& name, BytesView bytes) {
    return dynamic_cast<AudioClip*>(DecodeAsset({name, bytes, {}}));
  }
  // The extension in `name` picks the format. The file stays in the data folder, where a test can
  // read it again.
  AudioClip* Tone(const std::string& name, double seconds, int rate, int channels = 1) {
    WriteTone(data / name, 440, seconds, rate, channels);
    return Decode(name, ReadFile(data / name));
  }
  AudioSource& NewSource(AudioClip* clip) {
    auto& source = SceneObject::New("speaker").AddComponent<AudioSource>();
    source.clip = clip;
    return source;
  }
};

TEST_F(AudioTest, AudioFilesBecomeClips) {
  for (const char* name : {"tone.wav", "tone.ogg"}) {
    const AudioClip* clip = Tone(name, 0.5, 22050, 2);
    ASSERT_TRUE(clip) << name;
    SetGlobal("clip", clip);
    Run("assert(clip.length == 0.5 and clip.channels == 2 and clip.frequency == 22050)");
    EXPECT_GT(ShareOfTone(clip->data()->samples, 440, 22050, 2), 0.99) << name;
  }

  Bytes silence;  // frames of 1152 samples at 128 kbit/s
  // Each frame is 3 + 414 = 417 bytes, and ten of them hold 10 * 1152 = 11520 samples.
  for (int i = 0; i < 10; ++i) silence += "\xFF\xFB\x90" + Bytes(414, '\0');
  const AudioClip* mp3 = Decode("silence.mp3", silence);
  ASSERT_TRUE(mp3);
  EXPECT_EQ(mp3->data()->frames(), 11520u);

  // Thirty bytes end inside the WAV header.
  EXPECT_EQ(Decode("damaged.wav", ReadFile(data / "tone.wav").substr(0, 30)), nullptr);
  EXPECT_TRUE(TakeError("damaged.wav"));
}

TEST_F(AudioTest, TheMixerResamplesLoopsSumsAndClamps) {
  auto mixer = std::make_shared<Mixer>(2);
  auto mix = [&](size_t frames) {
    // The 9s would show through if Mix added to the buffer or left part of it unwritten.
    std::vector<float> stream(frames * Mixer::kChannels, 9);
    mixer->Mix(stream);
    return stream;
  };
  auto play = [&](AudioData data, SoundSettings settings = {}) {
    return mixer->Play(std::make_shared<AudioData>(std::move(data)), settings);
  };

  // One sample a second into a mixer of two: 0, 0.5 and 1 at half volume give 0, 0.25 and 0.5 on
  // both channels. The last sample holds for a fourth frame, so the sound is unfinished after
  // three.
  auto slow = play({{0, 1}, 1, 1}, {.volume = 0.5f});
  EXPECT_THAT(mix(3), ElementsAre(0, 0, 0.25, 0.25, 0.5, 0.5));
  EXPECT_FALSE(slow->finished());
  EXPECT_THAT(mix(2), ElementsAre(0.5, 0.5, 0, 0));
  EXPECT_TRUE(slow->finished());

  // A looping sound without samples must neither hang the mixer nor add to the sum. In the second
  // frame 0.75 + 0.5 is clamped to 1.
  auto empty = play({}, {.loop = true});
  auto stereo = play({{0.25, -0.25, 0.75, -0.75}, 2, 2}, {.loop = true});
  auto steady = play({{0.5}, 1, 2}, {.loop = true});
  EXPECT_THAT(mix(3), ElementsAre(0.75, 0.25, 1, -0.25, 0.75, 0.25));
  // Dropping its handle silences the stereo sound at once, whereas ending the loop lets the steady
  // one play its single sample to the end.
  stereo.reset();
  steady->Change({.loop = false});
  EXPECT_THAT(mix(2), ElementsAre(0.5, 0.5, 0, 0));
}

// After 2.5 seconds the one-second clip is halfway through its third pass. Without the loop it
// still plays at 2.9 and has ended by 3.1.
TEST_F(AudioTest, WithoutADeviceASoundStillTakesItsTime) {
  AudioSource& source = NewSource(Tone("tone.wav", 1, 8000));
  source.SetLoop(true);
  source.Play();
  StepFor(2.5);
  source.SetLoop(false);
  StepFor(0.4);
  EXPECT_TRUE(source.playing());
  StepFor(0.2);
  EXPECT_FALSE(source.playing());

  source.play_on_enable = true;
  SceneObject& copy = Instantiate(source.object());
  EXPECT_TRUE(copy.GetComponent<AudioSource>()->playing());
  copy.SetActive(false);
  EXPECT_FALSE(copy.GetComponent<AudioSource>()->playing());
}

// SDL's disk driver writes what it would play to a file. The variables must be set before the
// device is created, and Quit closes the device before the file is read.
TEST_F(AudioTest, ASourceReachesTheSpeaker) {
  const std::string speaker = data / "speaker.f32";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", speaker.c_str(), 1);
  Service<AudioDevice>() = NewSdlAudioDevice();

  AudioSource& source = NewSource(Tone("tone.wav", 0.25, 8000));
  source.Play();
  // The sound has to go on after its clip is destroyed.
  DestroyNow(source.clip);
  ASSERT_TRUE(StepUntil([&] { return !source.playing(); }));
  Quit();

  std::vector<float> heard = FloatsOf(ReadFile(speaker));
  auto sounding = [](float sample) { return sample != 0; };
  // Cuts the silence around the tone, leaving about 0.25 * 48000 * 2 = 24000 floats. The allowance
  // of 50 covers samples at either end.
  heard.erase(heard.begin(), std::ranges::find_if(heard, sounding));
  heard.erase(std::find_if(heard.rbegin(), heard.rend(), sounding).base(), heard.end());
  EXPECT_NEAR(double(heard.size()), 0.25 * 48000 * 2, 50);
  EXPECT_GT(ShareOfTone(heard, 440, 48000, 2), 0.99);
}

// Two calls of Play log one warning, the source still counts as playing, and recording gives null.
TEST_F(AudioTest, AMachineWithoutSoundWarnsOnceAndGoesOn) {
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  Service<AudioDevice>() = NewSdlAudioDevice();
  AudioSource& source = NewSource(Tone("tone.wav", 1, 8000));
  source.Play();
  source.Play();
  EXPECT_TRUE(source.playing());
  EXPECT_EQ(CountLogged("No sound"), 1);
  EXPECT_EQ(AudioDevice::Current().Record(8000, 8000), nullptr);
}

}  // namespace
}  // namespace skiff
