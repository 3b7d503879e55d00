/*
 * Records, saves, loads and plays voice messages, partly through SDL and sox and partly with a
 * microphone whose samples the test supplies. Recording is bounded by the test clock as well as by
 * the samples at hand, so tests set both. The later tests feed damaged and overlong AMR files and
 * check the codes returned, the samples decoded and the length limit. The last one also checks
 * that a file too large to be a message is refused without being read.
 */
#include <sys/inotify.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>

#include "core/build_settings.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sdl/sdl_audio_device.h"
#include "engine/audio/tones.h"
#include "engine/base/files.h"
#include "engine/scene/scenes.h"
#include "platform/voice/amr_dll.h"
#include "platform/voice/audio_record.h"
#include "support/script_test.h"

namespace skiff {
namespace {

constexpr int kRate = AudioRecord::sampleRate;

// A microphone that has heard whatever the test puts into `heard`.
class ManualAudio : public AudioDevice {
 public:
  std::unique_ptr<Sound> Play(std::shared_ptr<const AudioData>, SoundSettings) override {
    return nullptr;
  }
  // The number of samples asked for is kept, so that tests can see the limit put on a recording.
  std::unique_ptr<Microphone> Record(int, size_t most_samples) override {
    asked_for = most_samples;
    // The microphone refers to the vector and does not copy it, so samples set after the recording
    // began are heard too. The device has to outlive it.
    return std::make_unique<Ear>(heard);
  }

  std::vector<float> heard;
  size_t asked_for = 0;

 private:
  struct Ear : Microphone {
    explicit Ear(const std::vector<float>& heard) : heard(heard) {}
    std::span<const float> Samples() override { return heard; }
    const std::vector<float>& heard;
  };
};

// Whether anything has read a file since the watch on it began, as inotify(7) tells.
class ReadWatch {
 public:
  // Without IN_NONBLOCK, asking about a file nobody has read would wait forever.
  explicit ReadWatch(const std::string& path) : events_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    // IN_ACCESS reports reads of the content; opening the file or asking for its size does not
    // count.
    EXPECT_GE(inotify_add_watch(events_, path.c_str(), IN_ACCESS), 0) << path;
  }
  // The watch owns its descriptor, and a copy would close it a second time.
  ReadWatch(const ReadWatch&) = delete;
  ~ReadWatch() { close(events_); }

  bool Read() const {
    // There must be room for an event with the longest file name: with a smaller buffer read can
    // fail, which would look like an unread file.
    alignas(inotify_event) char event[sizeof(inotify_event) + NAME_MAX + 1];
    return read(events_, event, sizeof event) > 0;
  }

 private:
  const int events_;
};

class VoiceTest : public ScriptTest {
 protected:
  VoiceTest() {
    AudioRecord::CreateInsatnce();
    Run("voice = AudioRecord.Instance");
    SetGlobal("amr", amr);
    // Joins the code and the sample count into one string, such as "0 320", or "2 nil" without a
    // clip, so that tables of cases can compare both at once.
    Run(R"(function read(path)
             local code, clip = voice:GetClipAmr(path)
             return code .. " " .. tostring(clip and clip.samples)
           end)");
  }

  ManualAudio& UseManualAudio() {
    auto* audio = new ManualAudio;
    // The service takes ownership and drops the previous device, so this belongs before
    // StartRecord.
    Service<AudioDevice>().reset(audio);
    return *audio;
  }
  std::vector<float>& UseManualMicrophone() { return UseManualAudio().heard; }
  int Record(std::vector<float> samples, double seconds) {
    UseManualMicrophone() = std::move(samples);
    Run("assert(voice:StartRecord(1, 10) == 0)");
    // Advancing the clock sets how long the recording lasted; the samples alone do not.
    clock->Advance(seconds);
    return Eval<int>("voice:EndRecord()");
  }

  const std::string amr = data / "voices/message.amr";
};

TEST_F(VoiceTest, AToneAtTheMicrophoneComesOutOfBothFiles) {
  const std::string input = data / "microphone.f32";
  WriteTone(input, 440, 2, kRate);
  // SDL picks its driver from the environment when the device is made, so both variables must be
  // set before that. The disk driver then takes the file as its microphone.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILEIN", input.c_str(), 1);
  Service<AudioDevice>() = NewSdlAudioDevice();

  // It runs out by itself, and is still there to be ended.
  EXPECT_EQ(Eval<int>("voice:StartRecord(1, 1)"), 0);
  ASSERT_TRUE(StepUntil([] { return !AudioRecord::Instance()->recording(); }));
  // The recording has already stopped, so these 5 s must not add to it: both files hold exactly 1
  // s, 8000 samples.
  clock->Advance(5);
  Run(R"(
    assert(voice:EndRecord() == 0)
    assert(voice:SaveToAmr(amr) and voice:SaveToWav("voices/message.wav"))
  )");

  for (const std::string& file : {amr, data / "voices/message.wav"}) {
    const std::vector<float> samples = DecodeWithSox(file);
    EXPECT_EQ(samples.size(), size_t{kRate}) << file;
    EXPECT_GT(ShareOfTone(samples, 440, kRate), 0.8) << file;
  }
}

TEST_F(VoiceTest, ReadsAndPlaysWhatSoxEncodes) {
  // This also makes the folder, which sox would not do.
  data.Write("voices/message.amr", "");
  for (const char* mode : {"0", "4", "7"}) {
    OutputOf({"sox", "-n", "-r", "8000", "-c", "1", "-C", mode, "-t", "amr-nb", amr, "synth", "1",
              "sine", "440", "vol", "0.5"});
    auto [error, clip] = AudioRecord::Instance()->GetClipAmr(amr);
    ASSERT_EQ(error, AudioRecordError::None);
    EXPECT_THAT(clip->data()->samples,
                testing::Pointwise(testing::FloatNear(1e-4f), DecodeWithSox(amr)));
    // The clip is destroyed by hand, so that it is not among the objects counted below.
    DestroyNow(clip);
  }

  const size_t objects = AllObjects().size();
  EXPECT_EQ(Eval<int>("voice:PlayAmr(amr)"), 0);
  // The message lasts 1 s: at 0.9 s it is still playing, and at 1.1 s everything made for it must
  // be gone.
  StepFor(0.9);
  ASSERT_TRUE(SceneObject::Find("amr audio"));
  EXPECT_TRUE(SceneObject::Find("amr audio")->GetComponent<AudioSource>()->playing());
  StepFor(0.2);
  EXPECT_EQ(AllObjects().size(), objects);

  Run("voice:PlayAmr(amr)");
  // Destroying the playing object early must take the rest with it too, or the object count would
  // stay higher.
  Destroy(SceneObject::Find("amr audio"));
  Step(2);
  EXPECT_EQ(AllObjects().size(), objects);
}

TEST_F(VoiceTest, CodesTellWhatIsWrongWithARecording) {
  Run(R"(
    assert(voice:StartRecord(1, 10) == AudioRecordError.NoMicrophone)
    assert(voice:EndRecord() == AudioRecordError.IsNotRecording)
    assert(not voice:SaveToAmr(amr) and not voice:SaveToWav("none.wav"))
  )");
  // A length of 0 is a mistake of the caller and raises an error instead of giving a code.
  EXPECT_THAT(ErrorOf("voice:StartRecord(1, 0)"), testing::HasSubstr("maxSeconds"));

  // The single peak lies between the samples that are looked at, so the recording counts as
  // silent, like the negative one. A steady 0.002 is enough to pass, while half a second gives 8
  // however loud it is.
  std::vector<float> peak_between_checks(16000);
  peak_between_checks[150] = 1;
  EXPECT_EQ(Record(std::vector(4000, 0.5f), 0.5), 8);
  EXPECT_EQ(Record(std::vector(16000, -0.5f), 2), 7);
  EXPECT_EQ(Record(peak_between_checks, 2), 7);
  EXPECT_EQ(Record(std::vector(16000, 0.002f), 2), 0);

  Run("voice:StartRecord(1, 10); assert(voice:StartRecord(1, 10) == AudioRecordError.IsRecording)");
  AudioRecord::Release();
  EXPECT_EQ(Eval<int>("voice:EndRecord()"), 5);

  // Release leaves Instance in place, so creating it again is reported as an error.
  AudioRecord::CreateInsatnce();
  EXPECT_TRUE(TakeError("AudioRecord.Instance already exist"));
}

TEST_F(VoiceTest, TheVolumeIsTheGreatestRecentSample) {
  std::vector<float>& heard = UseManualMicrophone();
  Run("voice:StartRecord(1, 10); assert(voice:GetRecordVolume(10) == 0)");
  // Values are compared with their sign and never fall below 0. The last two samples are negative
  // and give 0, the last three give 0.25, and a size beyond the recording takes in all four.
  heard = {0.75f, 0.25f, -1, -0.5f};
  for (auto [size, volume] : {std::pair{-1, 0.0f}, {2, 0}, {3, 0.25f}, {1 << 30, 0.75f}}) {
    EXPECT_EQ(AudioRecord::Instance()->GetRecordVolume(size), volume) << size;
  }
  Run("voice:EndRecord(); assert(voice:GetRecordVolume(10) == 0)");
}

TEST_F(VoiceTest, FilesHoldWholeFramesAndClampedSamples) {
  // Two samples lie outside the range from -1 to 1, to show that they are clamped and do not wrap
  // around.
  std::vector<float> samples = {2, -2, 0.5f};
  samples.resize(1500);
  Record(samples, 0.125);  // the clock allows 1000 of them
  Run("assert(voice:SaveToAmr(amr) and voice:SaveToWav('a.wav'))");

  // Six bytes of header and whole frames of 160 samples in 32 bytes each: 1000 samples fill 6
  // frames, and the last 40 are left out.
  EXPECT_EQ(ReadFile(amr).size(), 6u + 6 * 32);
  const Bytes wav = ReadFile(data / "a.wav");
  // 44 bytes of header and 1000 samples of 2 bytes.
  EXPECT_EQ(wav.size(), 2044u);
  // Little-endian samples: 2 is clamped to 32767, -2 to -32767, and 0.5 is cut to 16383.
  EXPECT_EQ(wav.substr(44, 6), "\xFF\x7F\x01\x80\xFF\x3F");
  OutputOf({"sox", data / "a.wav", data / "rewritten.wav"});
  // Sox writes the same bytes again, so the header agrees with its own.
  EXPECT_EQ(wav, ReadFile(data / "rewritten.wav"));

  EXPECT_THAT(ErrorOf("voice:SaveToAmr(amr .. '/below.amr')"), testing::HasSubstr("message.amr"));
}

TEST_F(VoiceTest, DamagedFilesGiveWhatTheyCan) {
  // 480 samples make 3 frames, or 96 bytes. Cut to 95, the last frame is incomplete and 2 * 160 =
  // 320 samples remain.
  const Bytes frames = *AmrDLL::Encode(std::vector(480, 0.1f));
  Bytes every_type;
  // The type sits in bits 3 to 6, and the filler 0x78 is type 15, a frame of one byte, so filler
  // behind a shorter frame is decoded as frames of its own. Type 0 takes 13 of its 32 bytes and
  // leaves 19 more frames. The 16 blocks hold 354 frames, and 354 * 160 = 56640.
  for (int type = 0; type < 16; ++type) every_type += char(type << 3) + Bytes(31, '\x78');

  const std::pair<Bytes, std::string> cases[] = {
      {"#!AMR\n" + frames.substr(0, 95), "0 320"},
      {"other!" + frames, "0 480"},
      {"#!AMR\n" + every_type, "0 56640"},
      {"#!AMR\n", "2 nil"},
      {"#!", "2 nil"},
      {"", "2 nil"},
      {Bytes(200'000, '\x78'), "2 nil"},
  };
  for (const auto& [bytes, expected] : cases) {
    data.Write("voices/message.amr", bytes);
    EXPECT_EQ(Eval<std::string>("read(amr)"), expected);
  }
  EXPECT_TRUE(TakeError("lasts more than 300 s"));
  // Reading /dev/zero to its end would never finish, so it has to be refused before that.
  Run(R"(assert(read("") == "1 nil" and read("/dev/zero") == "1 nil" and voice:PlayAmr("no") == 1))");
}

TEST_F(VoiceTest, NoMessageLastsLongerThanTheBuildAllows) {
  ManualAudio& audio = UseManualAudio();
  Run("assert(voice:StartRecord(1, 1e9) == 0)");
  EXPECT_EQ(audio.asked_for, size_t{300 * kRate});
  Run("voice:EndRecord(); assert(voice:StartRecord(1, 299) == 0)");
  EXPECT_EQ(audio.asked_for, size_t{299 * kRate});
  Run("voice:EndRecord()");

  // Frames of one byte, type 15, "no data": 15,000 of them are 300 s.
  for (auto [frames, expected] :
       {std::pair{15'000, "0 2400000"}, {15'001, "2 nil"}, {179'999, "2 nil"}}) {
    // 15,000 frames of 160 samples are the 2400000 expected, and a single frame more is refused.
    data.Write("voices/message.amr", "#!AMR\n" + Bytes(frames, '\x78'));
    EXPECT_EQ(Eval<std::string>("read(amr)"), expected) << frames;
  }
  EXPECT_EQ(Eval<int>("voice:PlayAmr(amr)"), 2);
  EXPECT_FALSE(SceneObject::Find("amr audio"));
  // Two of the reads and the attempt to play each log it once.
  EXPECT_EQ(CountLogged("the voice message lasts more than 300 s"), 3);
  EXPECT_TRUE(TakeError("the voice message lasts more than 300 s"));

  // The new limit holds from the next call on. 2 s are 100 frames, and 2.02 s add one frame of 20
  // ms, already too much.
  BuildSettings::Current().VoiceMaxSeconds = 2;
  for (auto [seconds, expected] : {std::pair{"2", "0 16000"}, {"2.02", "2 nil"}}) {
    OutputOf({"sox", "-n", "-r", "8000", "-c", "1", "-t", "amr-nb", amr, "synth", seconds, "sine",
              "440"});
    EXPECT_EQ(Eval<std::string>("read(amr)"), expected) << seconds;
  }
  EXPECT_EQ(Eval<int>("voice:PlayAmr(amr)"), 2);
  EXPECT_TRUE(TakeError("the voice message lasts more than 2 s"));
  Run("assert(voice:StartRecord(1, 10) == 0)");
  EXPECT_EQ(audio.asked_for, size_t{2 * kRate});
}

TEST_F(VoiceTest, AFileTooLongForAnyMessageIsNotRead) {
  // 300 s are 15,000 frames of at most 32 bytes, here all of them, and a cut one of 31 after them.
  Bytes longest = "#!AMR\n";
  // 0x3C is type 7, the longest frame with its 32 bytes, so no file within 300 s has more whole
  // frames by size.
  for (int frame = 0; frame < 15'000; ++frame) longest += '\x3C' + Bytes(31, '\0');
  longest += '\x3C' + Bytes(30, '\0');

  // Made longer, the file ends in zeros that take no room on the disk: a zero makes the cut frame
  // whole, and the frames of type 0 that follow have 13 bytes.
  const std::pair<size_t, std::string> cases[] = {
      {longest.size(), "0 2400000"}, {longest.size() + 1, "2 nil"}, {size_t{96} << 20, "2 nil"}};
  for (const auto& [size, expected] : cases) {
    data.Write("voices/message.amr", longest);
    std::filesystem::resize_file(amr, size);
    // The watch starts after the file is written and resized, so that it sees the reads of voice
    // alone.
    const ReadWatch watch(amr);
    EXPECT_EQ(Eval<std::string>("read(amr)"), expected) << size;
    // Only the size that may still be a valid message is read; one byte more settles it by size.
    EXPECT_EQ(watch.Read(), size == longest.size()) << size;
  }
  // The file still has the 96 MiB of the last case, and playing it must refuse it unread as well.
  const ReadWatch watch(amr);
  EXPECT_EQ(Eval<int>("voice:PlayAmr(amr)"), 2);
  EXPECT_FALSE(watch.Read());
  EXPECT_FALSE(SceneObject::Find("amr audio"));
  EXPECT_EQ(CountLogged("the voice message lasts more than 300 s"), 3);
  EXPECT_TRUE(TakeError("the voice message lasts more than 300 s"));
}

}  // namespace
}  // namespace skiff
