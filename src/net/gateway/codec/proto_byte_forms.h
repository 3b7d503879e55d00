// Further forms of big-endian values, read and written at the position of a `ProtoByteArray`, and
// the conversion of one to its bytes. The gateway's own packets use none of them.
#pragma once

#include <concepts>

#include "net/gateway/codec/proto_byte_array.h"

namespace skiff {

class ProtoByteReader {
 public:
  explicit ProtoByteReader(ProtoByteArray& stream) : stream_(stream) {}

  float ReadFloat() { return stream_.ReadFloat(); }
  std::string ReadUTF(size_t length) { return stream_.ReadUTFBytes(length); }
  uint32_t ReadUInt24() {
    uint32_t high = stream_.ReadByte();
    return high << 16 | stream_.ReadUnsignedShort();
  }
  std::string ReadLongString() { return ReadUTF(stream_.Declared(stream_.ReadUnsignedInt())); }

  // The reader keeps nothing of its own to reset.
  void Reset() {}

 private:
  ProtoByteArray& stream_;
};

class ProtoByteWriter {
 public:
  explicit ProtoByteWriter(ProtoByteArray& stream) : stream_(stream) {}

  void WriteByte(uint8_t value) { stream_.WriteByte(value); }
  void WriteBoolean(bool value) { stream_.WriteByte(value); }
  void WriteNull() { stream_.WriteByte(1); }
  void WriteShort(int value) { stream_.WriteShort(value); }
  void WriteUInt24(uint32_t value) {
    stream_.WriteByte(uint8_t(value >> 16));
    stream_.WriteShort(int(value));
  }
  void WriteInt32(int32_t value) { stream_.WriteInt(value); }
  void WriteLong(int64_t value) { stream_.Write<int64_t>(value); }
  void WriteFloat(float value) { stream_.WriteFloat(value); }
  void WriteDouble(double value) { stream_.WriteDouble(value); }
  void WriteBigEndian(BytesView little_endian) {
    stream_.WriteByteData(Bytes(little_endian.rbegin(), little_endian.rend()));
  }

  // Throws for a text over 65,535 bytes.
  void WriteUTF(std::string_view text) { stream_.WriteUTF(text); }
  void WriteUTFBytes(std::string_view text) { stream_.WriteUTFBytes(text); }
  void WriteLongUTF(std::string_view text) {
    stream_.WriteUnsignedInt(uint32_t(text.size()));
    stream_.WriteUTFBytes(text);
  }

  void WriteBytes(BytesView bytes) { stream_.WriteByteData(bytes); }
  void WriteByteData(BytesView bytes) { stream_.WriteByteData(bytes); }
  void WriteBase64Data(std::string_view base64) { stream_.WriteBase64Data(base64); }

  // The writer keeps nothing of its own to reset.
  void Reset() {}

 private:
  ProtoByteArray& stream_;
};

// Gives a `ProtoByteArray` as its bytes (`ToArray`) when bytes are asked for, and otherwise as the
// type asked for makes itself from one.
struct ProtoByteArrayConverter {
  template <class To>
  requires std::same_as<To, Bytes> || std::constructible_from<To, const ProtoByteArray&>
  static To ConvertTo(const ProtoByteArray& value) {
    if constexpr (std::same_as<To, Bytes>) {
      return value.ToArray();
    } else {
      return To(value);
    }
  }
};

}  // namespace skiff
