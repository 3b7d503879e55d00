#include "engine/audio/null/null_audio_device.h"

#include <cmath>

#include "engine/game_time.h"

namespace skiff {
namespace {

class SilentSound : public Sound {
 public:
  SilentSound(double seconds, bool loop) : seconds_(seconds), loop_(loop) {}

  void Change(SoundSettings settings) override {
    if (finished()) return;
    start_ = Time::SinceStartup() - std::fmod(elapsed(), seconds_);
    loop_ = settings.loop;
  }
  bool finished() const override { return seconds_ == 0 || (!loop_ && elapsed() >= seconds_); }

 private:
  double elapsed() const { return Time::SinceStartup() - start_; }

  double start_ = Time::SinceStartup();
  double seconds_;
  bool loop_;
};

}  // namespace

std::unique_ptr<Sound> NullAudioDevice::Play(std::shared_ptr<const AudioData> data,
                                             SoundSettings settings) {
  return std::make_unique<SilentSound>(data->seconds(), settings.loop);
}

}  // namespace skiff
