// Writes the tests' movie to the path that it is given: an MP4 file of 0.75 s and 64 by 48 pixels.
// Its upper half is red, green and blue for 0.25 s each, its lower half is white, and it has a tone
// of 440 Hz at half the full level.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

namespace {

// The height must divide by 4: half of a chroma plane is kHeight / 4 = 12 rows, and the two halves
// have to fill the plane.
constexpr int kWidth = 64, kHeight = 48;
// WriteTone takes its length from these two as well, so that sound and pictures end at about the
// same time.
constexpr int kPictures = 6, kPictureRate = 8;
constexpr int kSoundRate = 22050;

// Y, U and V.
constexpr uint8_t kUpper[][3] = {{81, 90, 240}, {145, 54, 34}, {41, 240, 110}};
constexpr uint8_t kLower[3] = {235, 128, 128};

// FFmpeg reports failure as a negative number, so zero and positive results both pass.
void Check(int result) {
  if (result >= 0) return;
  std::fprintf(stderr, "FFmpeg failed with %d\n", result);
  std::exit(1);
}

// One stream of the file with its codec, and one frame and one packet that are used again for each
// write. The members' initializers run before the constructor's body, so `set_up` already finds a
// frame to fill in.
class Encoder {
 public:
  Encoder(AVFormatContext* file, AVCodecID id, void (*set_up)(AVCodecContext&, AVFrame&))
      : file_(file), codec_(avcodec_alloc_context3(avcodec_find_encoder(id))) {
    // MP4 keeps the codec's setup data in the file's header. The flag has to be set before the
    // codec is opened, and the parameters are copied to the stream after that.
    codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    set_up(*codec_, *frame_);
    Check(avcodec_open2(codec_, nullptr, nullptr));
    Check(avcodec_parameters_from_context(stream_->codecpar, codec_));
    // Opening an audio codec sets its frame size, so the buffer can be allocated only now. For
    // pictures the width and height give the size.
    frame_->nb_samples = codec_->frame_size;
    Check(av_frame_get_buffer(frame_, 0));
  }
  ~Encoder() {
    av_packet_free(&packet_);
    av_frame_free(&frame_);
    avcodec_free_context(&codec_);
  }

  // The codec may still refer to the buffer of the last write. Making the frame writable gives it
  // a new buffer in that case, so that drawing the next picture does not change the last one.
  // `time` counts in the codec's time base: pictures or samples.
  AVFrame& FrameAt(int64_t time) {
    Check(av_frame_make_writable(frame_));
    frame_->pts = time;
    return *frame_;
  }

  // Null ends the stream.
  void Write(const AVFrame* frame) {
    Check(avcodec_send_frame(codec_, frame));
    // A frame may yield no packet, one or several, so this reads until the codec has none to give.
    while (avcodec_receive_packet(codec_, packet_) == 0) {
      if (packet_->duration == 0) packet_->duration = 1;
      // Writing the header may change the stream's time base, so it is read here and not kept from
      // before.
      av_packet_rescale_ts(packet_, codec_->time_base, stream_->time_base);
      packet_->stream_index = stream_->index;
      // This takes over the packet's data and leaves the packet blank for the next round.
      Check(av_interleaved_write_frame(file_, packet_));
    }
  }

 private:
  AVFormatContext* file_;
  AVCodecContext* codec_;
  AVStream* stream_ = avformat_new_stream(file_, nullptr);
  AVFrame* frame_ = av_frame_alloc();
  AVPacket* packet_ = av_packet_alloc();
};

void WritePictures(Encoder& encoder) {
  for (int i = 0; i < kPictures; ++i) {
    AVFrame& frame = encoder.FrameAt(i);
    for (int plane = 0; plane < 3; ++plane) {
      // The chroma planes have half the rows: 24 rows of Y but 12 of U and V make up the upper
      // half. The line size may include padding, which is filled too.
      size_t half = size_t(frame.linesize[plane]) * (plane == 0 ? kHeight / 2 : kHeight / 4);
      std::memset(frame.data[plane], kUpper[i / 2][plane], half);
      std::memset(frame.data[plane] + half, kLower[plane], half);
    }
    encoder.Write(&frame);
  }
  encoder.Write(nullptr);
}

void WriteTone(Encoder& encoder) {
  // 22050 * 6 / 8 gives 16537 samples, but the loop ends on a whole frame: with 1024 samples to a
  // frame it writes 17 frames, or 17408 samples.
  for (int at = 0; at < kSoundRate * kPictures / kPictureRate;) {
    AVFrame& frame = encoder.FrameAt(at);
    auto* samples = reinterpret_cast<float*>(frame.data[0]);
    for (int i = 0; i < frame.nb_samples; ++i, ++at) {
      samples[i] = float(std::sin(2 * std::numbers::pi * 440 * at / kSoundRate) / 2);
    }
    encoder.Write(&frame);
  }
  encoder.Write(nullptr);
}

}  // namespace

int main(int count, char** arguments) {
  if (count != 2) return 2;
  av_log_set_level(AV_LOG_ERROR);
  AVFormatContext* file = nullptr;
  Check(avformat_alloc_output_context2(&file, nullptr, "mp4", arguments[1]));

  // Both encoders come before the header is written, since each adds the stream that the header
  // has to describe.
  Encoder pictures(file, AV_CODEC_ID_MPEG4, [](AVCodecContext& codec, AVFrame& frame) {
    frame.format = codec.pix_fmt = AV_PIX_FMT_YUV420P;
    frame.width = codec.width = kWidth;
    frame.height = codec.height = kHeight;
    codec.time_base = {1, kPictureRate};
  });
  Encoder tone(file, AV_CODEC_ID_AAC, [](AVCodecContext& codec, AVFrame& frame) {
    frame.format = codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
    codec.sample_rate = kSoundRate;
    codec.time_base = {1, kSoundRate};
    av_channel_layout_default(&codec.ch_layout, 1);
    av_channel_layout_default(&frame.ch_layout, 1);
  });

  Check(avio_open(&file->pb, arguments[1], AVIO_FLAG_WRITE));
  Check(avformat_write_header(file, nullptr));
  WritePictures(pictures);
  WriteTone(tone);
  Check(av_write_trailer(file));
  Check(avio_closep(&file->pb));
  // This frees the streams too. The encoders are destroyed later, and their destructors touch only
  // their own codec, frame and packet.
  avformat_free_context(file);
}
