// The deflate codec behind the zlib and gzip helpers. Any thread.
#pragma once

#include "engine/base/bytes.h"

namespace skiff {

// The most that compressed data may unpack to in memory: a few bytes can claim any size.
inline constexpr size_t kMaxInflatedSize = size_t(256) << 20;

enum class DeflateWrapper { Zlib, Gzip };

// `level` is 0 to 9.
Bytes Deflate(BytesView input, DeflateWrapper wrapper, int level);
// Throws `FormatError`. Bytes after the end of the stream are passed over.
Bytes Inflate(BytesView input, DeflateWrapper wrapper, size_t limit = kMaxInflatedSize);

}  // namespace skiff
