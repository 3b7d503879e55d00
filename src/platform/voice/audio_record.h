// Voice messages: records from the microphone, saves as AMR or WAV, and plays AMR files. Main
// thread only.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/scene/object.h"

namespace skiff {

class AudioClip;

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

  AudioRecordError StartRecord(int min_seconds, int max_seconds);
  // The samples can be saved even when they are too short or silent.
  AudioRecordError EndRecord();
  // The greatest of the last `size` samples recorded, and at least 0.
  float GetRecordVolume(int size) const;

  // False when nothing was recorded; a failed write throws. `file` is below the persistent folder.
  bool SaveToAmr(const std::string& path) const;
  bool SaveToWav(const std::string& file) const;

  std::pair<AudioRecordError, AudioClip*> GetClipAmr(const std::string& path) const;
  AudioRecordError PlayAmr(const std::string& path) const;
  // Plays from a scene object of its own, which goes when the clip ends.
  static void Play(AudioClip& clip);

  static bool IsSilence(std::span<const float> samples);
  static Bytes SampleToWav(std::span<const float> samples, int rate, int channels);

 private:
  Ref<AudioClip> clip_;  // from `StartRecord` to `EndRecord`
  std::vector<float> samples_;
  double start_time_ = 0;
  int min_seconds_ = 0;
};

}  // namespace skiff
