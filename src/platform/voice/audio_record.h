// Voice messages: records from the microphone, saves as AMR or WAV, and plays AMR files. Main
// thread only.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/bytes.h"

namespace skiff {

enum class AudioRecordError {
  None,
  FileNotExist,
  AudioNoData,
  NoMicrophone,
  IsRecording,
  IsNotRecording,
  RecordTooShort,  // never given: see `IsToShort`
  IsSilence,
  IsToShort,
};

class AudioRecord : public Shared {
 public:
  static constexpr int sampleRate = 8000;
  static constexpr std::string_view AMR_HEAD = "#!AMR\n";

  static void CreateInsatnce();
  // Null until it is created.
  static AudioRecord* Instance();
  // Ends a recording in progress.
  static void Release();

  // Records for `max_seconds`, and at most `BuildSettings::VoiceMaxSeconds`. Throws for less than
  // a second.
  AudioRecordError StartRecord(int min_seconds, int max_seconds);
  // Also takes a recording that has run out. The samples can be saved even when they are too short
  // or silent.
  AudioRecordError EndRecord();
  // Started, and neither ended nor run out.
  bool recording() const;
  // The greatest of the last `size` samples recorded, and at least 0.
  float GetRecordVolume(int size) const;

  // False when nothing was recorded; a failed write throws. `file` is below the persistent folder.
  bool SaveToAmr(const std::string& path) const;
  bool SaveToWav(const std::string& file) const;

  // A file longer than `BuildSettings::VoiceMaxSeconds` gives `AudioNoData`. It is not read when
  // its size says so, and otherwise decoded no further than the limit.
  std::pair<AudioRecordError, AudioClip*> GetClipAmr(const std::string& path) const;
  AudioRecordError PlayAmr(const std::string& path) const;
  // Plays from a scene object of its own, which goes when the clip ends.
  static void Play(AudioClip& clip);

  static bool IsSilence(std::span<const float> samples);
  static Bytes SampleToWav(std::span<const float> samples, int rate, int channels);

 private:
  std::unique_ptr<Microphone> microphone_;  // from `StartRecord` to `EndRecord`
  double start_time_ = 0;
  int min_seconds_ = 0;
  size_t most_samples_ = 0;
  std::vector<float> samples_;  // of the last recording that was ended
};

}  // namespace skiff
