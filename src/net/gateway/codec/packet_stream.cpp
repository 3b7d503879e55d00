/*
 * Collects incoming bytes in `packet_`, deciphering them as they are taken, first up to the size
 * field and then up to the size it names.
 */
#include "net/gateway/codec/packet_stream.h"

#include <utility>

#include "engine/base/text.h"

namespace skiff {

void PacketStream::SetKey(std::string_view session_key, BytesView gateway_key) {
  // Both directions start from the same state, then advance separately.
  sending_ = receiving_ = ARC4(std::string(session_key) + ValidUtf8(gateway_key));
}

void PacketStream::DropKey() { sending_ = receiving_ = std::nullopt; }

std::optional<ProtoByteArray> PacketStream::Next(BytesView& input) {
  if (!FillTo(sizeof(int32_t), input)) return std::nullopt;
  const int32_t size = awaited_size();
  // Both bounds are themselves refused, and a negative size fails the first test.
  if (size <= MIN_OF_SIZE || size >= OUT_OF_SIZE) throw PacketSizeError(size, size >= OUT_OF_SIZE);
  packet_.reserve(size);
  // The size counts its own four bytes, which are already in `packet_`.
  if (!FillTo(size, input)) return std::nullopt;
  return ProtoByteArray(std::exchange(packet_, {}));
}

int32_t PacketStream::awaited_size() const {
  if (packet_.size() < sizeof(int32_t)) return 0;
  return ByteReader(packet_, std::endian::big).Read<int32_t>();
}

bool PacketStream::FillTo(size_t length, BytesView& input) {
  size_t had = packet_.size();
  if (had >= length) return true;
  // Takes only what is lacking: with 1 byte of 4 there and 10 in the input, it takes 3.
  packet_ += input.substr(0, length - had);
  input.remove_prefix(packet_.size() - had);
  // Only the new bytes, since the earlier ones have already been through the cipher.
  if (receiving_) receiving_->decrypt(std::span(packet_).subspan(had));
  return packet_.size() == length;
}

void PacketStream::Encipher(Bytes& packet) {
  if (sending_) sending_->encrypt(packet);
}

}  // namespace skiff
