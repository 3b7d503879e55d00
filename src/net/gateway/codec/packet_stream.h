// One end of a gateway byte stream: the cipher of each direction, and the cutting of what arrives
// into packets. It knows no socket.
#pragma once

#include <optional>

#include "net/gateway/codec/arc4.h"
#include "net/gateway/codec/proto_byte_array.h"

namespace skiff {

// A size field out of bounds. The stream is of no use after it.
struct PacketSizeError : FormatError {
  PacketSizeError(int32_t size, bool too_large)
      : FormatError("a packet claims " + std::to_string(size) + " bytes"),
        size(size),
        too_large(too_large) {}

  int32_t size;
  bool too_large;
};

class PacketStream {
 public:
  // A size field must lie between these two.
  static constexpr int32_t MIN_OF_SIZE = 20;
  static constexpr int32_t OUT_OF_SIZE = 1 << 20;

  // Enciphers both directions from the next packet on. The key is `session_key` followed by the
  // gateway's bytes taken as UTF-8; it throws `FormatError` when both are empty.
  void SetKey(std::string_view session_key, BytesView gateway_key);
  void DropKey();

  // Takes bytes off the front of `input` until a packet is whole or the input is used up. Nothing
  // behind that packet is deciphered yet, so a key that it brings applies from the very next byte.
  std::optional<ProtoByteArray> Next(BytesView& input);
  // Of the packet that is not whole yet: what has come, and its size, or 0 while that is unknown.
  size_t buffered() const { return packet_.size(); }
  int32_t awaited_size() const;

  // Packets must go on the wire in the order in which they pass through here.
  void Encipher(Bytes& packet);

 private:
  bool FillTo(size_t length, BytesView& input);

  std::optional<ARC4> sending_;
  std::optional<ARC4> receiving_;
  Bytes packet_;
};

}  // namespace skiff
