// The gateway's side of the wire as literal bytes, and a textbook RC4, apart from the client's
// code.
#pragma once

#include <array>
#include <numeric>

#include "net/raw_peer.h"

namespace skiff::wire {

// The state lives on between calls, so one object covers one direction of a connection and must be
// given its bytes in stream order. Applying the same key stream again deciphers.
class Rc4 {
 public:
  // The key must not be empty, since its size is the divisor of the index below.
  explicit Rc4(BytesView key) {
    std::iota(s_.begin(), s_.end(), 0);
    uint8_t j = 0;
    // Being a uint8_t, j wraps at 256 by itself, as the indices in the call operator do.
    for (size_t i = 0; i < 256; ++i) std::swap(s_[i], s_[j += s_[i] + key[i % key.size()]]);
  }

  Bytes operator()(Bytes bytes) {
    for (char& byte : bytes) {
      j_ += s_[++i_];
      std::swap(s_[i_], s_[j_]);
      byte ^= char(s_[uint8_t(s_[i_] + s_[j_])]);
    }
    return bytes;
  }

 private:
  std::array<uint8_t, 256> s_;
  uint8_t i_ = 0;
  uint8_t j_ = 0;
};

// Big-endian; bits above the lowest 32 are dropped.
inline Bytes U32(size_t value) {
  return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

inline Bytes Block(const Bytes& bytes) { return U32(bytes.size()) + bytes; }

// From gate 0x11 to client 0x22.
inline Bytes Packet(int type, const Bytes& body, int flags = 0) {
  // The size counts the whole packet, its own four bytes included: a body of 5 gives 21. Type and
  // flags share one word, so type 80 with flag 1 is 00500001.
  return U32(16 + body.size()) + Hex("00000011 00000022") + U32(type << 16 | flags) + body;
}

inline Bytes OpenReply(const Bytes& key, int method = 1) {
  return Packet(2, Hex("00000000 00000000") + U32(method) + Block(key));
}

inline Bytes VersionReply() { return Packet(16, Hex("0001 'v' 00010000 00010000")); }

inline Bytes JoinReply(int stage, const std::string& address = " 10.0.0.9 :5000") {
  // The address length is a zero byte and one more byte, so an address can have at most 255 bytes.
  return Packet(33, Hex("00000001 0001 'k' 0001 'v' 00000000 00000099") + char(stage) + '\0' +
                        char(address.size()) + address + Hex("00000001 0002 'g2'"));
}

inline Bytes ServiceList(std::initializer_list<int> ids) {
  Bytes body = Hex("00000000 00000000") + U32(ids.size());
  for (int id : ids) {
    // The entries differ only in their id.
    body += Hex("00000000 0001 't'") + U32(id) +
            Hex("0001 'n' 00000001 00000002 00000003 04 05 0001 'd'");
  }
  return Packet(52, body);
}

inline Bytes Message(const Bytes& payload, int flags = 0) {
  // With the 16 bytes of header, 28 bytes surround the payload.
  return Packet(80, Hex("00000022 00000000") + Block(payload), flags);
}

inline Bytes GroupMessage(const Bytes& payload, int flags = 0) {
  return Packet(82, Hex("4008000000000000 00000000 00000001 00000005") + Block(payload), flags);
}

inline Bytes Stage(int stage) { return Packet(39, char(stage) + Hex("00000000 0000")); }
inline Bytes Leave() { return Packet(35, Hex("00000003 0006 'kicked'")); }
inline Bytes KeepaliveReply() { return Packet(37, Bytes(12, '\0')); }

}  // namespace skiff::wire
