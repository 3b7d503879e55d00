// Decodes audio files: ".wav", ".ogg" and ".mp3" become an `AudioClip`.
#pragma once

#include "engine/audio/audio_device.h"
#include "engine/base/bytes.h"

namespace skiff {

// Throws `FormatError`, also for a sound too long to hold in memory. Any thread.
AudioData DecodeAudio(BytesView file);

}  // namespace skiff
