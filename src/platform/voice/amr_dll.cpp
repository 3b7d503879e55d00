#include "platform/voice/amr_dll.h"

#include <opencore-amrnb/interf_dec.h>
#include <opencore-amrnb/interf_enc.h>

#include <algorithm>
#include <array>
#include <memory>

#include "platform/voice/pcm.h"

namespace skiff::AmrDLL {
namespace {

// The bytes that follow a frame's header, by frame type (RFC 4867, section 5.3).
constexpr std::array<uint8_t, 16> kPayloadSizes = {12, 13, 15, 17, 19, 20, 26, 31, 5};
static_assert(1 + *std::max_element(kPayloadSizes.begin(), kPayloadSizes.end()) == kMostFrameBytes);

using Codec = std::unique_ptr<void, void (*)(void*)>;
using Block = std::array<int16_t, kFrameSamples>;
// Roomy, because the decoder reads a payload even for some frame types that have none.
using Frame = std::array<unsigned char, 64>;

// The stored frame at the front of `bytes`, header included, or nothing when it is cut short.
BytesView FirstFrame(BytesView bytes) {
  if (bytes.empty()) return bytes;
  const size_t size = 1 + kPayloadSizes[bytes.front() >> 3 & 0x0F];
  return size <= bytes.size() ? bytes.substr(0, size) : BytesView();
}

}  // namespace

std::optional<Bytes> Encode(std::span<const float> samples) {
  if (samples.empty()) return std::nullopt;
  const Codec encoder(Encoder_Interface_init(/*dtx=*/0), &Encoder_Interface_exit);
  Bytes encoded;
  for (; samples.size() >= kFrameSamples; samples = samples.subspan(kFrameSamples)) {
    Block block;
    std::ranges::transform(samples.first(kFrameSamples), block.begin(), &ToPcm16);
    Frame frame;
    int size = Encoder_Interface_Encode(encoder.get(), ::Mode(Mode::MR122), block.data(),
                                        frame.data(), /*forceSpeech=*/0);
    encoded.append(frame.begin(), frame.begin() + size);
  }
  return encoded;
}

std::optional<std::vector<float>> Decode(BytesView bytes, size_t offset, size_t most_frames) {
  bytes.remove_prefix(std::min(offset, bytes.size()));

  const Codec decoder(Decoder_Interface_init(), &Decoder_Interface_exit);
  std::vector<float> samples;
  // Just enough at 12.2 kbit/s, the mode that recordings are saved in.
  samples.reserve(std::min(bytes.size() / kMostFrameBytes, most_frames) * kFrameSamples);
  for (size_t frames = 0;; ++frames) {
    const BytesView stored = FirstFrame(bytes);
    if (stored.empty()) return samples;
    if (frames == most_frames) return std::nullopt;
    Frame frame{};
    std::ranges::copy(stored, frame.begin());
    Block block{};
    Decoder_Interface_Decode(decoder.get(), frame.data(), block.data(), /*bfi=*/0);
    std::ranges::transform(block, std::back_inserter(samples), &FromPcm16);
    bytes.remove_prefix(stored.size());
  }
}

}  // namespace skiff::AmrDLL
