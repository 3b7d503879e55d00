/*
 * Records speech into memory, writes it out as AMR or WAV, and turns AMR files back into clips
 * that play on temporary scene objects. `StartRecord` opens the microphone and `EndRecord` copies
 * what it heard into `samples_`, which both save methods read; they work on the last ended
 * recording, not on one in progress. Playback is separate from that state: `GetClipAmr` builds a
 * clip from a file, and `PlayOnce` plays it and cleans up.
 */
#include "platform/voice/audio_record.h"

#include <fmt/core.h>

#include <filesystem>

#include "core/build_settings.h"
#include "core/files/game_res_path.h"
#include "core/log/game_debug.h"
#include "engine/audio/audio_source.h"
#include "engine/base/files.h"
#include "engine/base/open_file.h"
#include "engine/base/slot.h"
#include "engine/game_time.h"
#include "engine/scene/scene_object.h"
#include "platform/voice/amr_dll.h"
#include "platform/voice/pcm.h"

namespace skiff {
namespace {

// One sample in a hundred is looked at, which at 8000 Hz makes 80 for a second of speech.
constexpr size_t kSilenceStride = 100;
constexpr float kSilenceLevel = 0.001f;

std::shared_ptr<AudioRecord>& TheInstance() { return Slot<std::shared_ptr<AudioRecord>>(); }

// Destroys an object when it goes, so also when the routine that holds it is cancelled.
class Owned {
 public:
  explicit Owned(Ref<Object> object) : object_(object) {}
  // A copy would destroy the same object a second time.
  Owned(const Owned&) = delete;
  ~Owned() { Destroy(object_); }

 private:
  Ref<Object> object_;
};

// `own_clip` is null when the clip belongs to the caller and must outlast the playback.
Routine RemoveWhenFinished(Ref<AudioSource> source, Ref<AudioClip> own_clip) {
  Owned clip(own_clip);
  while (source->playing()) co_await NextFrame();
  Destroy(&source->object());
}

void PlayOnce(AudioClip& clip, bool destroy_clip) {
  auto& source = SceneObject::New("amr " + clip.name()).AddComponent<AudioSource>();
  source.clip = &clip;
  source.Play();
  // The routine runs on the source it watches, so nothing else has to keep track of it.
  source.StartRoutine(RemoveWhenFinished(&source, destroy_clip ? &clip : nullptr));
}

}  // namespace

void AudioRecord::CreateInsatnce() {
  if (TheInstance()) return GameDebug::LogError("AudioRecord.Instance already exist");
  TheInstance() = std::make_shared<AudioRecord>();
}

AudioRecord* AudioRecord::Instance() { return TheInstance().get(); }

void AudioRecord::Release() {
  // What the microphone heard is discarded, while the instance and its `samples_` stay.
  if (Instance()) Instance()->microphone_.reset();
}

AudioRecordError AudioRecord::StartRecord(int min_seconds, int max_seconds) {
  if (max_seconds < 1) throw std::out_of_range("maxSeconds must be at least 1");
  max_seconds = std::min(max_seconds, BuildSettings::Current().VoiceMaxSeconds);
  if (recording()) return AudioRecordError::IsRecording;

  // A recording that ran out but was not ended still holds the microphone, so it is let go before
  // a new one is opened.
  microphone_.reset();
  // For 10 seconds this is 80000 samples. Widened first, so that the product is not computed as an
  // int.
  most_samples_ = size_t(max_seconds) * sampleRate;
  microphone_ = AudioDevice::Current().Record(sampleRate, most_samples_);
  if (!microphone_) return AudioRecordError::NoMicrophone;
  start_time_ = Time::SinceStartup();
  min_seconds_ = min_seconds;
  return AudioRecordError::None;
}

AudioRecordError AudioRecord::EndRecord() {
  if (!microphone_) return AudioRecordError::IsNotRecording;

  // The clock gives the length; what the microphone has not delivered by now is silence.
  const double elapsed = Time::SinceStartup() - start_time_;
  const std::span<const float> heard = microphone_->Samples();
  // Copied before the microphone is reset, since the span does not own the samples.
  samples_.assign(heard.begin(), heard.end());
  // Cuts or pads with zeros to the time passed: 2.5 s gives 20000 samples, and a recording that
  // ran out stops at `most_samples_`.
  samples_.resize(std::min(most_samples_, size_t(elapsed * sampleRate)));
  microphone_.reset();

  // Tested before silence, so a recording that is both counts as too short.
  if (elapsed < min_seconds_) return AudioRecordError::IsToShort;
  return IsSilence(samples_) ? AudioRecordError::IsSilence : AudioRecordError::None;
}

bool AudioRecord::recording() const {
  return microphone_ && microphone_->Samples().size() < most_samples_;
}

float AudioRecord::GetRecordVolume(int size) const {
  // A negative size must stop here, because as a `size_t` it would become huge and select all
  // samples.
  if (!recording() || size <= 0) return 0;
  const std::span<const float> heard = microphone_->Samples();
  float volume = 0;
  // `last` must not be asked for more samples than there are, as happens just after the start.
  for (float sample : heard.last(std::min(heard.size(), size_t(size)))) {
    volume = std::max(volume, sample);
  }
  return volume;
}

bool AudioRecord::SaveToAmr(const std::string& path) const {
  const std::optional<Bytes> frames = AmrDLL::Encode(samples_);
  if (frames) ReplaceFile(path, Bytes(AMR_HEAD) + *frames);
  return frames.has_value();
}

bool AudioRecord::SaveToWav(const std::string& file) const {
  if (samples_.empty()) return false;
  ReplaceFile(GameResPath::persistentDataPath() + "/" + file, SampleToWav(samples_, sampleRate, 1));
  return true;
}

std::pair<AudioRecordError, AudioClip*> AudioRecord::GetClipAmr(const std::string& path) const {
  std::error_code ignored;
  // With an error code this does not throw; a path that cannot be examined counts as a missing
  // file.
  if (!std::filesystem::is_regular_file(path, ignored)) {
    return {AudioRecordError::FileNotExist, nullptr};
  }

  const int most_seconds = BuildSettings::Current().VoiceMaxSeconds;
  // A frame lasts 20 ms, so a limit of 60 s allows 3000 frames, and the size test below then lets
  // through at most 6 + 96031 bytes.
  const size_t most_frames = size_t(most_seconds) * sampleRate / AmrDLL::kFrameSamples;
  std::optional<std::vector<float>> samples;
  try {
    OpenFile file(path);
    // A longer file is too long whatever it holds, so it is not read.
    if (file.Size() <= AMR_HEAD.size() + AmrDLL::MostBytes(most_frames)) {
      samples = AmrDLL::Decode(file.ReadRest(), AMR_HEAD.size(), most_frames);
    }
  } catch (const std::exception& failure) {
    GameDebug::LogError(failure.what());
    return {AudioRecordError::AudioNoData, nullptr};
  }
  // Empty in two cases: the file was too large to read, or `Decode` met more whole frames than
  // allowed. A file without a whole frame gives an empty list instead, which is not logged.
  if (!samples) {
    GameDebug::LogError(fmt::format("the voice message lasts more than {} s", most_seconds));
  }
  if (!samples || samples->empty()) return {AudioRecordError::AudioNoData, nullptr};

  auto& clip = Create<AudioClip>(AudioData{std::move(*samples), 1, sampleRate});
  clip.SetName("audio");
  // The clip is the caller's to destroy; `PlayAmr` leaves that to the end of the playback.
  return {AudioRecordError::None, &clip};
}

AudioRecordError AudioRecord::PlayAmr(const std::string& path) const {
  auto [error, clip] = GetClipAmr(path);
  if (clip) PlayOnce(*clip, /*destroy_clip=*/true);
  return error;
}

void AudioRecord::Play(AudioClip& clip) { PlayOnce(clip, /*destroy_clip=*/false); }

// The first sample above the level settles it; no samples at all count as silence.
bool AudioRecord::IsSilence(std::span<const float> samples) {
  for (size_t at = 0; at < samples.size(); at += kSilenceStride) {
    if (samples[at] > kSilenceLevel) return false;
  }
  return true;
}

// `samples` holds the values of all channels, interleaved. For 8000 mono samples at 8000 Hz the
// data takes 16000 bytes, the block 2 and the byte rate is 16000.
Bytes AudioRecord::SampleToWav(std::span<const float> samples, int rate, int channels) {
  const auto data_size = uint32_t(samples.size() * sizeof(int16_t));
  const auto block_size = uint16_t(channels * sizeof(int16_t));
  ByteWriter wav;
  wav.Append("RIFF");
  // The bytes after this field: 4 for "WAVE", 24 for the format chunk, 8 for the data chunk's
  // header, then the data.
  wav.Write<uint32_t>(36 + data_size);
  wav.Append("WAVEfmt ");
  wav.Write<uint32_t>(16);  // the size of this chunk
  wav.Write<uint16_t>(1);   // PCM
  wav.Write<uint16_t>(channels);
  wav.Write<uint32_t>(rate);
  wav.Write<uint32_t>(rate * block_size);
  wav.Write<uint16_t>(block_size);
  wav.Write<uint16_t>(16);  // bits per sample
  wav.Append("data");
  wav.Write<uint32_t>(data_size);
  for (float sample : samples) wav.Write<int16_t>(ToPcm16(sample));
  return std::move(wav.bytes());
}

}  // namespace skiff
