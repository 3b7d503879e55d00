// The machine's default speaker and microphone. Nothing is opened before the first sound or
// recording; when the speaker cannot be, one warning says why and sounds play silently.
#pragma once

#include "engine/audio/audio_device.h"

namespace skiff {

std::unique_ptr<AudioDevice> NewSdlAudioDevice();

}  // namespace skiff
