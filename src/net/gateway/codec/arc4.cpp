/*
 * Keeps a table of 256 entries that the key shuffles, and goes on shuffling it to draw one
 * keystream byte per byte of data, which is XORed in.
 */
#include "net/gateway/codec/arc4.h"

#include <numeric>

#include "engine/base/math.h"

namespace skiff {

void ARC4::init(BytesView key) {
  if (key.empty()) throw FormatError("the cipher key is empty");
  std::iota(s_.begin(), s_.end(), 0);
  for (size_t i = 0, j = 0; i < psize; ++i) {
    // A short key repeats: with 3 bytes, entry 3 uses byte 0 again.
    j = (j + s_[i] + uint8_t(key[i % key.size()])) % psize;
    std::swap(s_[i], s_[j]);
  }
  i_ = j_ = 0;
}

uint8_t ARC4::next() {
  char byte = 0;
  // XOR with zero leaves the bare keystream byte.
  encrypt({&byte, 1});
  return uint8_t(byte);
}

void ARC4::encrypt(std::span<char> block) {
  // Locals, because for all the compiler knows each write to `block` changes the members.
  uint32_t* s = s_.data();
  uint32_t i = i_;
  uint32_t j = j_;
  for (char& byte : block) {
    i = (i + 1) % psize;
    uint32_t at_i = s[i];
    j = (j + at_i) % psize;
    uint32_t at_j = s[j];
    s[i] = at_j;
    s[j] = at_i;
    byte ^= char(s[(at_i + at_j) % psize]);
  }
  i_ = i;
  j_ = j;
}

void ARC4::dispose() {
  // Random entries may repeat, so the table is no longer a permutation; `init` must come before
  // further use.
  for (uint32_t& entry : s_) entry = uint32_t(RandomIndex(psize));
  i_ = j_ = 0;
}

}  // namespace skiff
