// The RC4 stream cipher, with no keystream bytes dropped. Existing gateways require it; by today's
// standards it hides traffic from the casual eye only.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/base/bytes.h"

namespace skiff {

class ARC4 {
 public:
  static constexpr int psize = 256;

  ARC4() = default;
  explicit ARC4(BytesView key) { init(key); }

  // Throws `FormatError` for an empty key.
  void init(BytesView key);
  uint8_t next();

  // In place, going on in the keystream.
  void encrypt(std::span<char> block);
  void decrypt(std::span<char> block) { encrypt(block); }

  // Overwrites the state, so that the key cannot be worked out from it.
  void dispose();

  static int getPoolSize() { return psize; }
  static int getBlockSize() { return 1; }
  static const char* toString() { return "rc4"; }

 private:
  // Whole words are quicker to swap than bytes.
  std::array<uint32_t, psize> s_{};
  uint32_t i_ = 0;
  uint32_t j_ = 0;
};

}  // namespace skiff
