/*
 * Stores a null device in the empty service slot on first use, so callers always get a device.
 */
#include "engine/audio/audio_device.h"

#include "engine/audio/null/null_audio_device.h"
#include "engine/base/slot.h"

namespace skiff {

AudioDevice& AudioDevice::Current() {
  std::shared_ptr<AudioDevice>& device = Service<AudioDevice>();
  if (!device) device = std::make_unique<NullAudioDevice>();
  return *device;
}

}  // namespace skiff
