// Further forms of big-endian values, read and written at the position of a `ProtoByteArray`. The
// gateway's own packets use none of them.
#pragma once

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

 private:
  ProtoByteArray& stream_;
};

class ProtoByteWriter {
 public:
  explicit ProtoByteWriter(ProtoByteArray& stream) : stream_(stream) {}

  void WriteBoolean(bool value) { stream_.WriteByte(value); }
  void WriteNull() { stream_.WriteByte(1); }
  void WriteUInt24(uint32_t value) {
    stream_.WriteByte(uint8_t(value >> 16));
    stream_.WriteShort(int(value));
  }
  void WriteInt32(int32_t value) { stream_.WriteInt(value); }
  void WriteLong(int64_t value) { stream_.Write<int64_t>(value); }
  void WriteBigEndian(BytesView little_endian) {
    stream_.WriteByteData(Bytes(little_endian.rbegin(), little_endian.rend()));
  }
  void WriteLongUTF(std::string_view text) {
    stream_.WriteUnsignedInt(uint32_t(text.size()));
    stream_.WriteUTFBytes(text);
  }

 private:
  ProtoByteArray& stream_;
};

}  // namespace skiff
