#include "engine/audio/audio_source.h"

#include <algorithm>

namespace skiff {

void AudioSource::SetVolume(float volume) {
  settings_.volume = std::clamp(volume, 0.0f, 1.0f);
  if (sound_) sound_->Change(settings_);
}

void AudioSource::SetLoop(bool loop) {
  settings_.loop = loop;
  if (sound_) sound_->Change(settings_);
}

void AudioSource::Play() {
  Stop();
  if (clip && active()) sound_ = AudioDevice::Current().Play(clip->data(), settings_);
}

void AudioSource::OnEnable() {
  if (play_on_enable) Play();
}

}  // namespace skiff
