// The AMR-NB speech codec, on whole frames of 160 samples at 8000 Hz in the storage format.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/bytes.h"

namespace skiff::AmrDLL {

enum class Mode { MR475, MR515, MR59, MR67, MR74, MR795, MR102, MR122, MRDTX };

inline constexpr size_t kFrameSamples = 160;
// The longest stored frame, its header included.
inline constexpr size_t kMostFrameBytes = 32;

// The most bytes that `frames` whole stored frames and a cut one after them can take: a longer
// stream holds more frames, whatever its bytes.
constexpr size_t MostBytes(size_t frames) { return (frames + 1) * kMostFrameBytes - 1; }

// At 12.2 kbit/s. Samples that do not fill a last frame are dropped. None for no samples.
std::optional<Bytes> Encode(std::span<const float> samples);

// The frames from `offset` on, less a last one that is cut short: `kFrameSamples` for each. None
// when there are more whole frames than `most_frames`, of which it decodes no more than those: a
// frame of one byte decodes to 640 bytes of samples.
std::optional<std::vector<float>> Decode(BytesView bytes, size_t offset, size_t most_frames);

}  // namespace skiff::AmrDLL
