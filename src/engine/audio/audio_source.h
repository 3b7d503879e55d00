// Plays a clip while it is active.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace skiff {

class AudioSource : public Component {
 public:
  float volume() const { return settings_.volume; }
  // Held within 0..1.
  void SetVolume(float volume);
  bool loop() const { return settings_.loop; }
  void SetLoop(bool loop);

  // From the clip's beginning. Does nothing without a clip, or while inactive.
  void Play();
  void Stop() { sound_.reset(); }
  bool playing() const { return sound_ && !sound_->finished(); }

  Ref<AudioClip> clip;
  bool play_on_enable = false;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  SoundSettings settings_;
  std::unique_ptr<Sound> sound_;
};

}  // namespace skiff
