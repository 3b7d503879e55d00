// The video module: a `MovieDecoder` on FFmpeg's libraries.
#include <algorithm>
#include <cstring>
#include <mutex>
#include <stdexcept>

#include "engine/video/ffmpeg/track.h"
#include "engine/video/movie_decoder.h"

extern "C" {
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace skiff::Ffmpeg {
namespace {

// However its file is stamped, no picture holds the movie up for longer than this many seconds.
constexpr double kLongestStill = 10;

// Pictures come from a track that stays open, and sound from a second one, so `ReadSound` does not
// disturb the place among the pictures. The size is fixed on opening, and frames of another size
// are scaled to it.
class Decoder final : public MovieDecoder {
 public:
  explicit Decoder(std::string path) : path_(std::move(path)) {
    // The size below is read from the track that this opens.
    Rewind();
    rgba_->format = AV_PIX_FMT_RGBA;
    rgba_->width = pictures_->parameters().width;
    rgba_->height = pictures_->parameters().height;
    if (std::max(width(), height()) > kMaxSide) throw std::runtime_error("it is too large");
    Check(av_frame_get_buffer(rgba_.get(), 0));
  }
  ~Decoder() override { sws_freeContext(scaler_); }

  int width() const override { return rgba_->width; }
  int height() const override { return rgba_->height; }

  std::optional<Span> NextPicture() override {
    if (!pictures_->Next()) return std::nullopt;
    double stamp = pictures_->FrameTime();
    // Begins never run backwards. After a picture that began at 2, a stamp of 50 is cut to 12,
    // while a stamp of 2 or less is replaced by the end of that picture.
    span_.begin = stamp > span_.begin ? std::min(stamp, span_.begin + kLongestStill) : span_.end;
    span_.end = span_.begin + std::clamp(pictures_->FrameDuration(), 0.0, kLongestStill);
    return span_;
  }

  void CopyPicture(uint8_t* pixels) override {
    const AVFrame& frame = pictures_->frame();
    // This returns the old context if it still fits, and otherwise frees it and makes another. The
    // result must therefore replace the member, even when it is null.
    scaler_ = sws_getCachedContext(scaler_, frame.width, frame.height, AVPixelFormat(frame.format),
                                   width(), height(), AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr,
                                   nullptr, nullptr);
    if (!scaler_) throw std::runtime_error("its pictures are of an unknown kind");
    // The matrix and range come from the frame, as they decide how its YUV values become RGB. The
    // output has full range, and brightness, contrast and saturation stay as they are.
    const int* matrix = sws_getCoefficients(frame.colorspace);
    constexpr int kUnchanged = 1 << 16;
    sws_setColorspaceDetails(scaler_, matrix, frame.color_range == AVCOL_RANGE_JPEG, matrix, 1, 0,
                             kUnchanged, kUnchanged);
    // The scaler writes past the end of a row, so it gets rows with padding.
    Check(sws_scale(scaler_, frame.data, frame.linesize, 0, frame.height, rgba_->data,
                    rgba_->linesize));
    size_t row = size_t(width()) * 4;
    // Source rows are taken from the last to the first, which turns the picture bottom up. Only
    // `row` bytes are copied, 400 for a width of 100, while `linesize` may be larger because of
    // the padding.
    for (int y = height() - 1; y >= 0; --y, pixels += row) {
      std::memcpy(pixels, rgba_->data[0] + y * rgba_->linesize[0], row);
    }
  }

  void Rewind() override {
    // Opening the file again needs no seeking and leaves no old frames in the decoder. The span is
    // cleared as well, or the early stamps would seem to run backwards.
    pictures_ = Track::Open(path_, AVMEDIA_TYPE_VIDEO);
    if (!pictures_) throw std::runtime_error("it has no pictures");
    span_ = {};
  }

  AudioData ReadSound() override {
    AudioData sound{.channels = 2};
    std::unique_ptr<Track> track = Track::Open(path_, AVMEDIA_TYPE_AUDIO);
    Owned<SwrContext, swr_free> resampler(swr_alloc());
    Owned<AVFrame, av_frame_free> stereo(av_frame_alloc());
    // Without a sound stream the loop never runs and the samples stay empty. The limit is tested
    // before each frame, so the last one may go a little past it.
    while (track && sound.seconds() < kMaxSoundSeconds && track->Next()) {
      // Unreferencing also resets the frame's fields, so the wanted format is set again each time.
      // The resampler then allocates the buffer, and sets itself up from the first pair of frames.
      av_frame_unref(stereo.get());
      av_channel_layout_default(&stereo->ch_layout, sound.channels);
      stereo->sample_rate = sound.rate;
      stereo->format = AV_SAMPLE_FMT_FLT;
      Check(swr_convert_frame(resampler.get(), stereo.get(), &track->frame()));
      auto* samples = reinterpret_cast<const float*>(stereo->data[0]);
      // `nb_samples` counts for one channel: 1024 of them in stereo are 2048 floats.
      sound.samples.insert(sound.samples.end(), samples,
                           samples + stereo->nb_samples * sound.channels);
    }
    return sound;
  }

 private:
  std::string path_;
  std::unique_ptr<Track> pictures_;
  Span span_;
  // A plain pointer, because `sws_getCachedContext` may free it and hand back another.
  SwsContext* scaler_ = nullptr;
  Owned<AVFrame, av_frame_free> rgba_{av_frame_alloc()};
};

}  // namespace
}  // namespace skiff::Ffmpeg

skiff::MovieDecoder* skiff::SkiffOpenMovie(const char* path) {
  // Failures are thrown, and reach the engine's log that way.
  static std::once_flag silenced;
  std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);
  return new Ffmpeg::Decoder(path);
}
