// Where sound goes to and comes from. The device is a `Service`; without one the engine is silent
// and has no microphone. Main thread only.
#pragma once

#include <memory>
#include <span>
#include <vector>

namespace skiff {

struct AudioData {
  size_t frames() const { return samples.size() / channels; }
  double seconds() const { return double(frames()) / rate; }

  std::vector<float> samples;  // in -1..1, the channels interleaved
  int channels = 1;
  int rate = 44100;
};

struct SoundSettings {
  float volume = 1;
  bool loop = false;
};

// A sound that is playing. It stops when this is dropped.
class Sound {
 public:
  virtual ~Sound() = default;

  virtual void Change(SoundSettings settings) = 0;
  virtual bool finished() const = 0;
};

// A recording of one channel. It stops when it is full or this is dropped.
class Microphone {
 public:
  virtual ~Microphone() = default;

  // Everything recorded so far; good until the next call.
  virtual std::span<const float> Samples() = 0;
};

class AudioDevice {
 public:
  static AudioDevice& Current();

  virtual ~AudioDevice() = default;

  virtual std::unique_ptr<Sound> Play(std::shared_ptr<const AudioData> data,
                                      SoundSettings settings) = 0;
  // Starts the default microphone. Null when there is none.
  virtual std::unique_ptr<Microphone> Record(int rate, size_t most_samples) = 0;
};

}  // namespace skiff
