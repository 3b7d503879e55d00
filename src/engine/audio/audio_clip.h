// A sound held in memory; the asset of an audio file.
#pragma once

#include "engine/audio/audio_device.h"
#include "engine/scene/object.h"

namespace skiff {

class AudioClip : public Object {
 public:
  explicit AudioClip(AudioData data) : data_(std::make_shared<AudioData>(std::move(data))) {}

  // A sound that is playing keeps these, so it outlasts its clip.
  const std::shared_ptr<const AudioData>& data() const { return data_; }

 private:
  std::shared_ptr<const AudioData> data_;
};

}  // namespace skiff
