// One stream of a local movie file, decoded frame by frame.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <memory>
#include <string>

namespace skiff::Ffmpeg {

// Throws FFmpeg's own words for a negative result.
int Check(int result);

// Owns what FFmpeg frees through the address of its pointer.
template <auto kFree>
struct Freer {
  template <class T>
  void operator()(T* owned) const {
    kFree(&owned);
  }
};
template <class T, auto kFree>
using Owned = std::unique_ptr<T, Freer<kFree>>;

class Track {
 public:
  // Null when the file has no stream of that type.
  static std::unique_ptr<Track> Open(const std::string& path, AVMediaType type);

  // False after the last frame.
  bool Next();
  const AVFrame& frame() const { return *frame_; }

  const AVCodecParameters& parameters() const { return *stream_->codecpar; }
  // In seconds from the movie's beginning; 0 when the file does not say.
  double FrameTime() const;
  double FrameDuration() const;

 private:
  Owned<AVFormatContext, avformat_close_input> file_;
  Owned<AVCodecContext, avcodec_free_context> codec_;
  Owned<AVPacket, av_packet_free> packet_{av_packet_alloc()};
  Owned<AVFrame, av_frame_free> frame_{av_frame_alloc()};
  AVStream* stream_ = nullptr;
};

}  // namespace skiff::Ffmpeg
