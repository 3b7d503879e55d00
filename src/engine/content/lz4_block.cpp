/*
 * Packs and unpacks single blocks with the LZ4 library. `Compress` allocates for the worst case
 * and then cuts the block to the length used. `Decompress` relies on the caller for the unpacked
 * size, and accepts a block only if it gives just that many bytes.
 */
#include "engine/content/lz4_block.h"

#include <lz4.h>

namespace skiff::Lz4Block {

namespace {

// One byte of a block stands for at most this many.
constexpr int64_t kBestRatio = 255;

// Holds the header's formula to the library's at the largest input, at 254, the last size for
// which size / 255 is 0, and at 0.
static_assert(CompressBound(LZ4_MAX_INPUT_SIZE) == LZ4_COMPRESSBOUND(LZ4_MAX_INPUT_SIZE) &&
              CompressBound(254) == LZ4_COMPRESSBOUND(254) &&
              CompressBound(0) == LZ4_COMPRESSBOUND(0));

}  // namespace

Bytes Compress(BytesView bytes) {
  if (bytes.size() > LZ4_MAX_INPUT_SIZE) throw std::length_error("too large for one LZ4 block");
  int size = int(bytes.size());
  Bytes block(LZ4_compressBound(size), '\0');
  block.resize(LZ4_compress_default(bytes.data(), block.data(), size, int(block.size())));
  return block;
}

Bytes Decompress(BytesView block, int64_t size) {
  // A block of 10 bytes, for example, is refused for any size over 2550.
  if (size < 0 || size > LZ4_MAX_INPUT_SIZE || block.size() > LZ4_MAX_INPUT_SIZE ||
      size > int64_t(block.size()) * kBestRatio) {
    throw FormatError("an LZ4 block cannot hold the size given for it");
  }
  // The size is 0 here, as the check above lets an empty block have no other.
  if (block.empty()) return {};
  Bytes bytes(size, '\0');
  if (LZ4_decompress_safe(block.data(), bytes.data(), int(block.size()), int(size)) != size) {
    throw FormatError("an LZ4 block is damaged, or not of the size given for it");
  }
  return bytes;
}

}  // namespace skiff::Lz4Block
