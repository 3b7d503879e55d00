// The frames of the plain TCP link: a 16-bit big-endian length, then the scrambled payload. It
// knows no socket. A parser is for one thread at a time; the static operations are for any.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/base/bytes.h"

namespace skiff {

// The first `length` bytes of an array from `TcpCacheBuffer`, which is where it should go back.
struct TcpBlock {
  BytesView view() const { return BytesView(data).substr(0, length); }

  Bytes data;
  size_t length = 0;
};

class TcpParser {
 public:
  static constexpr size_t kLongestPayload = UINT16_MAX;

  // Takes the stream's next bytes, however they are cut.
  void Receive(BytesView bytes);
  // The next whole payload, unscrambled. An empty one is passed over.
  std::optional<TcpBlock> Unpack();

  // The frame for `payload`; none when that is too long.
  static std::optional<TcpBlock> Pack(BytesView payload);

  // Scrambles a whole payload, and unscrambles it.
  static void XorData(std::span<char> payload);
  static void Encrypt(std::span<char> payload) { XorData(payload); }
  static void Decrypt(std::span<char> payload) { XorData(payload); }

  // Replaces the build's key by a hexadecimal one; "" turns scrambling off. Throws `FormatError`.
  static void SetXorKey(std::string_view hexadecimal);
  // The key's byte for position `k`.
  static uint8_t ModXorKey(size_t k);

 private:
  Bytes stream_;
  size_t position_ = 0;  // of the first byte not yet unpacked
};

}  // namespace skiff
