#include "engine/base/bytes.h"

#include <fmt/core.h>

namespace skiff {

size_t ByteReader::ReadCount(size_t least_item_size) {
  auto count = Read<int32_t>();
  if (count < 0 || size_t(count) > remaining() / least_item_size) {
    throw FormatError(fmt::format("a count of {} exceeds the {} bytes left", count, remaining()));
  }
  return count;
}

size_t ByteReader::ReadLongLength(uint8_t first) {
  size_t length = first & 0x7F;
  for (int shift = 7; shift < 35; shift += 7) {
    auto next = Read<uint8_t>();
    length |= size_t(next & 0x7F) << shift;
    if (next < 0x80) return length;
  }
  throw FormatError("the length of a text is longer than five bytes");
}

void ByteReader::ThrowCutShort(size_t wanted) const {
  throw FormatError(fmt::format("cut short: {} bytes wanted, {} left", wanted, remaining()));
}

void ByteWriter::WriteText(std::string_view text) {
  size_t length = text.size();
  for (; length >= 0x80; length >>= 7) bytes_.push_back(char(length | 0x80));
  bytes_.push_back(char(length));
  Append(text);
}

}  // namespace skiff
