// Byte strings, and the one bounds-checked reader that bytes from outside go through.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace skiff {

// The standard strings, as in Lua; these names say that the content is not text.
using Bytes = std::string;
using BytesView = std::string_view;

// Bytes or text that do not have the form they should.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads numbers and runs of bytes in order. Reading past the end throws `FormatError`.
class ByteReader {
 public:
  explicit ByteReader(BytesView bytes, std::endian order = std::endian::little)
      : rest_(bytes), order_(order) {}

  size_t remaining() const { return rest_.size(); }

  BytesView Take(size_t count) {
    if (count > rest_.size()) ThrowCutShort(count);
    BytesView taken(rest_.data(), count);
    rest_.remove_prefix(count);
    return taken;
  }

  template <class Number>
  Number Read() {
    char raw[sizeof(Number)];
    std::memcpy(raw, Take(sizeof raw).data(), sizeof raw);
    if (order_ != std::endian::native) std::reverse(raw, raw + sizeof raw);
    return std::bit_cast<Number>(raw);
  }

  // An int32 count of items, refused when that many of `least_item_size` bytes cannot follow.
  size_t ReadCount(size_t least_item_size = 1);

  // A text behind its byte length as a 7-bit variable-length integer.
  std::string_view ReadText() {
    auto first = Read<uint8_t>();
    return Take(first < 0x80 ? first : ReadLongLength(first));
  }

 private:
  size_t ReadLongLength(uint8_t first);
  [[noreturn]] void ThrowCutShort(size_t wanted) const;

  BytesView rest_;
  std::endian order_;
};

// Writes what `ByteReader` reads.
class ByteWriter {
 public:
  explicit ByteWriter(std::endian order = std::endian::little) : order_(order) {}

  Bytes& bytes() { return bytes_; }

  void Append(BytesView bytes) { bytes_.append(bytes); }

  template <class Number>
  void Write(std::type_identity_t<Number> number) {
    char raw[sizeof number];
    std::memcpy(raw, &number, sizeof raw);
    if (order_ != std::endian::native) std::reverse(raw, raw + sizeof raw);
    bytes_.append(raw, sizeof raw);
  }

  void WriteText(std::string_view text);

 private:
  Bytes bytes_;
  std::endian order_;
};

}  // namespace skiff
