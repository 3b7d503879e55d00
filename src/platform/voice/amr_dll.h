// The AMR-NB speech codec, on whole frames of 160 samples at 8000 Hz in the storage format.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/bytes.h"

namespace skiff::AmrDLL {

enum class Mode { MR475, MR515, MR59, MR67, MR74, MR795, MR102, MR122, MRDTX };

inline constexpr size_t kFrameSamples = 160;

// At 12.2 kbit/s. Samples that do not fill a last frame are dropped. None for no samples.
std::optional<Bytes> Encode(std::span<const float> samples);

// The whole frames from `offset` on, without decoding them.
size_t CountFrames(BytesView bytes, size_t offset);
// The frames from `offset` on, less a last one that is cut short: `kFrameSamples` for each. None
// for no bytes. A frame of one byte decodes to 640 bytes of samples, so count first what came from
// outside.
std::optional<std::vector<float>> Decode(BytesView bytes, size_t offset);

}  // namespace skiff::AmrDLL
