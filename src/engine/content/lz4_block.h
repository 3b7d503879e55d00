// Single LZ4 blocks, without a frame. Any thread.
#pragma once

#include "engine/base/bytes.h"

namespace skiff::Lz4Block {

// The most that `Compress` gives for `size` bytes.
constexpr int64_t CompressBound(int64_t size) { return size + size / 255 + 16; }

Bytes Compress(BytesView bytes);

// Throws `FormatError` unless the block holds exactly `size` bytes. A size that a block of this
// length cannot reach is refused before anything is allocated.
Bytes Decompress(BytesView block, int64_t size);

}  // namespace skiff::Lz4Block
