/*
 * Both directions share one rotate-and-mask pass, since XOR with the same key undoes itself.
 * Rotating "ABCDE" by 2 gives "CDEAB"; starting that at 5 - 2 = 3 gives "ABCDE" again.
 */
#include "assets/formats/scramble.h"

#include <fmt/core.h>

namespace skiff::AssetPipeline {

namespace {

size_t CheckedOffset(BytesView bytes, int offset) {
  // The sign is tested before the cast, which would turn a negative offset into a huge one.
  if (offset < 0 || size_t(offset) > bytes.size()) {
    throw FormatError(fmt::format("cannot rotate {} bytes by {}", bytes.size(), offset));
  }
  return offset;
}

// `bytes` from `start` on and round to there again.
Bytes RotateAndMask(BytesView bytes, size_t start, int key) {
  Bytes result(bytes.size(), '\0');
  // Only the key's low eight bits count.
  auto mask = [key](char byte) { return char(byte ^ key); };
  auto rest = std::transform(bytes.begin() + start, bytes.end(), result.begin(), mask);
  std::transform(bytes.begin(), bytes.begin() + start, rest, mask);
  return result;
}

}  // namespace

Bytes Scramble(BytesView bundle, int key, int offset) {
  return RotateAndMask(bundle, CheckedOffset(bundle, offset), key);
}

Bytes Descramble(BytesView stored, int key, int offset) {
  return RotateAndMask(stored, stored.size() - CheckedOffset(stored, offset), key);
}

}  // namespace skiff::AssetPipeline
