// No speaker and no microphone. A sound still lasts as long as it would, by the engine's clock.
#pragma once

#include "engine/audio/audio_device.h"

namespace skiff {

class NullAudioDevice : public AudioDevice {
 public:
  std::unique_ptr<Sound> Play(std::shared_ptr<const AudioData> data,
                              SoundSettings settings) override;
  std::unique_ptr<Microphone> Record(int, size_t) override { return nullptr; }
};

}  // namespace skiff
