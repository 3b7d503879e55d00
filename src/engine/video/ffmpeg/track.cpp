/*
 * Opens a local movie file, picks one stream of the wanted type and decodes it frame by frame.
 * `Open` sets up the demuxer and then the decoder, and `Next` feeds packets from the first to the
 * second until a frame comes out. The time functions describe the frame that `Next` left in
 * `frame_`, which the following call overwrites. Negative results from FFmpeg are thrown by
 * `Check`, save those that are ordinary answers, such as the end of the file.
 */
#include "engine/video/ffmpeg/track.h"

#include <stdexcept>

#include "engine/video/movie_decoder.h"

namespace skiff::Ffmpeg {
namespace {

// This limits the area and not the sides: 8192 by 2048 has just as many pixels, so `Decoder`
// checks the longer side itself.
constexpr int64_t kMaxPixels = int64_t(MovieDecoder::kMaxSide) * MovieDecoder::kMaxSide;

// Only containers that hold their own data: a playlist would have other files and hosts opened.
AVFormatContext* OpenLocal(const std::string& path) {
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  av_dict_set(&options, "format_whitelist", "mov,matroska,avi,ogg", 0);
  AVFormatContext* file = nullptr;
  // The "file:" prefix keeps a path with a colon in it, such as "a:b.mp4", from being read as a
  // protocol.
  int result = avformat_open_input(&file, ("file:" + path).c_str(), nullptr, &options);
  av_dict_free(&options);
  // FFmpeg reports a format outside the whitelist as EINVAL.
  if (result == AVERROR(EINVAL)) throw std::runtime_error("it is no MP4, WebM, AVI or Ogg file");
  Check(result);
  return file;
}

// Some files only count their channels, and the resampler must know which they are.
void NameChannels(AVChannelLayout& layout) {
  // A bare count of 2 becomes stereo. Video frames have a count of 0 and are left alone.
  if (layout.order == AV_CHANNEL_ORDER_UNSPEC && layout.nb_channels > 0) {
    av_channel_layout_default(&layout, layout.nb_channels);
  }
}

}  // namespace

int Check(int result) {
  if (result >= 0) return result;
  char words[AV_ERROR_MAX_STRING_SIZE];
  throw std::runtime_error(av_make_error_string(words, sizeof words, result));
}

std::unique_ptr<Track> Track::Open(const std::string& path, AVMediaType type) {
  auto track = std::make_unique<Track>();
  track->file_.reset(OpenLocal(path));
  AVFormatContext* file = track->file_.get();
  Check(avformat_find_stream_info(file, nullptr));

  const AVCodec* decoder = nullptr;
  int index = av_find_best_stream(file, type, -1, -1, &decoder, 0);
  // Tested before `Check`, since a missing stream is an answer and not a failure. Other negative
  // results, such as a missing decoder, are thrown below.
  if (index == AVERROR_STREAM_NOT_FOUND) return nullptr;
  track->stream_ = file->streams[Check(index)];
  for (unsigned i = 0; i < file->nb_streams; ++i) {
    if (int(i) != index) file->streams[i]->discard = AVDISCARD_ALL;
  }

  track->codec_.reset(avcodec_alloc_context3(decoder));
  if (!track->codec_ || !track->packet_ || !track->frame_) throw std::bad_alloc();
  Check(avcodec_parameters_to_context(track->codec_.get(), track->stream_->codecpar));
  track->codec_->pkt_timebase = track->stream_->time_base;
  track->codec_->max_pixels = kMaxPixels;
  Check(avcodec_open2(track->codec_.get(), decoder, nullptr));
  return track;
}

bool Track::Next() {
  for (;;) {
    // One packet may hold several frames, so the decoder is emptied before it gets more. It asks
    // for input with EAGAIN, and only then is a packet sent, so it has room for it.
    int received = avcodec_receive_frame(codec_.get(), frame_.get());
    if (received == AVERROR_EOF) return false;
    if (received != AVERROR(EAGAIN)) {
      Check(received);
      NameChannels(frame_->ch_layout);
      return true;
    }

    av_packet_unref(packet_.get());
    int read = av_read_frame(file_.get(), packet_.get());
    if (read == AVERROR_EOF) {
      // This has the decoder give up the frames that it holds back.
      Check(avcodec_send_packet(codec_.get(), nullptr));
      continue;
    }
    Check(read);
    // An empty packet is not data to the decoder, which would refuse it or take it for the end of
    // the stream.
    if (packet_->stream_index == stream_->index && packet_->size > 0) {
      Check(avcodec_send_packet(codec_.get(), packet_.get()));
    }
  }
}

double Track::FrameTime() const {
  if (frame_->best_effort_timestamp == AV_NOPTS_VALUE) return 0;
  // The two times have different units. A stamp of 180000 at 1/90000 is 2 seconds, and a file
  // start of 500000 microseconds is 0.5, which gives 1.5.
  double start = file_->start_time == AV_NOPTS_VALUE ? 0 : double(file_->start_time) / AV_TIME_BASE;
  return double(frame_->best_effort_timestamp) * av_q2d(stream_->time_base) - start;
}

double Track::FrameDuration() const {
  AVRational rate = av_guess_frame_rate(file_.get(), stream_, frame_.get());
  // The duration is the inverse of the frame rate: 25/1 gives 0.04 seconds.
  return rate.num > 0 ? av_q2d(av_inv_q(rate)) : 0;
}

}  // namespace skiff::Ffmpeg
