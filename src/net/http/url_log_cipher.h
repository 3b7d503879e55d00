// Hides URLs in the log from everyone but the holder of the private key to `PublicKey`. Texts are
// enciphered with an AES key of this run, which each of them carries along, wrapped in RSA.
#pragma once

#include <string>

#include "engine/base/bytes.h"
#include "engine/base/slot.h"

namespace skiff {

class UrlLogCipher {
 public:
  static const UrlLogCipher& GetAes() { return Slot<UrlLogCipher>(); }

  // Without a usable public key the texts stay hidden, from everyone.
  UrlLogCipher();

  std::string Encrypt(std::string_view text) const;

 private:
  Bytes key_;
  Bytes iv_;
  std::string aesHead;
};

}  // namespace skiff
