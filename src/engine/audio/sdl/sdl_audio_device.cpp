#include "engine/audio/sdl/sdl_audio_device.h"

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "engine/audio/mixer.h"
#include "engine/audio/null/null_audio_device.h"
#include "engine/base/log.h"

namespace skiff {
namespace {

constexpr int kOutputRate = 48000;
constexpr int kBuffersPerSecond = 50;

// An open SDL device, which calls `exchange` on its own thread with each buffer to fill or take.
class Stream {
 public:
  enum Direction { kOutput, kCapture };

  Stream(Direction direction, int rate, int channels,
         std::function<void(std::span<float>)> exchange)
      : exchange_(std::move(exchange)) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    initialised_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!initialised_) return;

    SDL_AudioSpec format{.freq = rate,
                         .format = AUDIO_F32SYS,
                         .channels = Uint8(channels),
                         .samples = Uint16(rate / kBuffersPerSecond),
                         .callback = &Exchange,
                         .userdata = this};
    device_ = SDL_OpenAudioDevice(nullptr, direction == kCapture, &format, nullptr, 0);
    if (device_) SDL_PauseAudioDevice(device_, 0);
  }
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;
  ~Stream() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool open() const { return device_ != 0; }

 private:
  static void Exchange(void* self, Uint8* buffer, int size) {
    static_cast<Stream*>(self)->exchange_({reinterpret_cast<float*>(buffer), size / sizeof(float)});
  }

  std::function<void(std::span<float>)> exchange_;
  bool initialised_ = false;
  SDL_AudioDeviceID device_ = 0;
};

class SdlMicrophone : public Microphone {
 public:
  SdlMicrophone(int rate, size_t most_samples)
      : room_(most_samples),
        stream_(Stream::kCapture, rate, 1, [this](std::span<float> heard) { Keep(heard); }) {}

  bool open() const { return stream_.open(); }

  std::span<const float> Samples() override {
    std::lock_guard lock(mutex_);
    samples_.insert(samples_.end(), arrived_.begin(), arrived_.end());
    arrived_.clear();
    return samples_;
  }

 private:
  void Keep(std::span<const float> heard) {
    heard = heard.first(std::min(heard.size(), room_));
    room_ -= heard.size();
    std::lock_guard lock(mutex_);
    arrived_.insert(arrived_.end(), heard.begin(), heard.end());
  }

  std::vector<float> samples_;
  std::mutex mutex_;
  std::vector<float> arrived_;
  size_t room_;
  Stream stream_;  // last, so that its thread ends first
};

class SdlAudioDevice : public AudioDevice {
 public:
  std::unique_ptr<Sound> Play(std::shared_ptr<const AudioData> data,
                              SoundSettings settings) override {
    if (!speaker_) OpenSpeaker();
    return speaker_->open() ? mixer_->Play(std::move(data), settings)
                            : NullAudioDevice().Play(std::move(data), settings);
  }

  std::unique_ptr<Microphone> Record(int rate, size_t most_samples) override {
    auto microphone = std::make_unique<SdlMicrophone>(rate, most_samples);
    if (microphone->open()) return microphone;
    Log::Warning(std::string("No microphone: ") + SDL_GetError());
    return nullptr;
  }

 private:
  void OpenSpeaker() {
    speaker_.emplace(Stream::kOutput, kOutputRate, Mixer::kChannels,
                     [this](std::span<float> stream) { mixer_->Mix(stream); });
    if (!speaker_->open()) Log::Warning(std::string("No sound: ") + SDL_GetError());
  }

  std::shared_ptr<Mixer> mixer_ = std::make_shared<Mixer>(kOutputRate);
  std::optional<Stream> speaker_;
};

}  // namespace

std::unique_ptr<AudioDevice> NewSdlAudioDevice() { return std::make_unique<SdlAudioDevice>(); }

}  // namespace skiff
