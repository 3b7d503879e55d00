// Sums the sounds that are playing into one stereo stream. `Mix` is for the device's thread, the
// rest for the main thread. A sound may outlive its mixer.
#pragma once

#include <mutex>

#include "engine/audio/audio_device.h"

namespace skiff {

class Mixer : public std::enable_shared_from_this<Mixer> {
 public:
  static constexpr int kChannels = 2;

  explicit Mixer(int rate) : rate_(rate) {}

  std::unique_ptr<Sound> Play(std::shared_ptr<const AudioData> data, SoundSettings settings);
  // Fills `stream` with the next frames, left and right in turn.
  void Mix(std::span<float> stream);

 private:
  class Voice;

  int rate_;
  std::mutex mutex_;  // guards the list and the voices in it
  std::vector<Voice*> voices_;
};

}  // namespace skiff
