#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace skiff {

class Mixer::Voice : public Sound {
 public:
  Voice(std::shared_ptr<Mixer> mixer, std::shared_ptr<const AudioData> data, SoundSettings settings)
      : mixer_(std::move(mixer)), data_(std::move(data)), settings_(settings) {
    std::lock_guard lock(mixer_->mutex_);
    mixer_->voices_.push_back(this);
  }
  ~Voice() override {
    std::lock_guard lock(mixer_->mutex_);
    std::erase(mixer_->voices_, this);
  }

  void Change(SoundSettings settings) override {
    std::lock_guard lock(mixer_->mutex_);
    settings_ = settings;
  }
  bool finished() const override {
    std::lock_guard lock(mixer_->mutex_);
    return position_ >= double(data_->frames());
  }

  // Resamples linearly. One channel goes to both sides; channels beyond two are left out.
  void AddTo(std::span<float> stream) {
    const size_t frames = data_->frames();
    const size_t channels = data_->channels;
    const double step = double(data_->rate) / mixer_->rate_;
    for (size_t at = 0; at + kChannels <= stream.size() && position_ < double(frames);
         at += kChannels) {
      const size_t frame = size_t(position_);
      const size_t next = frame + 1 < frames ? frame + 1 : settings_.loop ? 0 : frame;
      const float fraction = float(position_ - double(frame));
      for (size_t side = 0; side < kChannels; ++side) {
        const float* channel = &data_->samples[std::min(side, channels - 1)];
        const float from = channel[frame * channels];
        stream[at + side] +=
            settings_.volume * (from + (channel[next * channels] - from) * fraction);
      }
      position_ += step;
      if (settings_.loop && position_ >= double(frames)) {
        position_ = std::fmod(position_, double(frames));
      }
    }
  }

 private:
  std::shared_ptr<Mixer> mixer_;
  std::shared_ptr<const AudioData> data_;
  SoundSettings settings_;
  double position_ = 0;  // in frames of `data_`
};

std::unique_ptr<Sound> Mixer::Play(std::shared_ptr<const AudioData> data, SoundSettings settings) {
  return std::make_unique<Voice>(shared_from_this(), std::move(data), settings);
}

void Mixer::Mix(std::span<float> stream) {
  std::ranges::fill(stream, 0.0f);
  std::lock_guard lock(mutex_);
  for (Voice* voice : voices_) voice->AddTo(stream);
  for (float& sample : stream) sample = std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace skiff
