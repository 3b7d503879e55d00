// The base of every gateway packet: its header, its bytes, and the typed fields of its body.
// Reading a damaged field throws `FormatError`.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "net/gateway/codec/packet_header.h"
#include "net/gateway/codec/proto_byte_array.h"

namespace skiff {

using StringMap = std::map<std::string, std::string>;

class MarshalableObject {
 public:
  PacketHeader& header() { return header_; }
  const PacketHeader& header() const { return header_; }

  // Fills the header with the ids that the configuration holds now; the second also writes it.
  void setPreRequestHead(InstructionDefine type);
  void setRequestHead(InstructionDefine type);
  void writeHeadToBtyes();
  // Writes the size into the header and gives the finished packet away.
  ProtoByteArray toBytes();

  // Takes `packet` over and reads its header.
  void recivedBytes(ProtoByteArray packet);

  void putUnsignedInt8(uint32_t value) { bytes_.WriteByte(uint8_t(value)); }
  void putInt16(int value) { bytes_.WriteShort(value); }
  void putUnsignedInt16(uint32_t value) { bytes_.WriteShort(int(value)); }
  void putInt32(int value) { bytes_.WriteInt(value); }
  void putUnsignedInt32(uint32_t value) { bytes_.WriteUnsignedInt(value); }
  void putFloat(float value) { bytes_.WriteFloat(value); }
  void putDouble(double value) { bytes_.WriteDouble(value); }
  void putBoolean(bool value) { bytes_.WriteByte(value); }
  void putString(std::string_view text) { bytes_.WriteUTF(text); }
  void putBytes(BytesView bytes);
  void putBytesWithoutLen(BytesView bytes) { bytes_.WriteByteData(bytes); }
  void putArrayUnsignedInt32(const std::vector<uint32_t>& list);
  void putArrayString(const std::vector<std::string>& list);
  void putMap(const StringMap& map);

  uint32_t readUnsignedInt8() { return bytes_.ReadByte(); }
  int readInt16() { return bytes_.ReadShort(); }
  uint32_t readUnsignedInt16() { return bytes_.ReadUnsignedShort(); }
  int readInt32() { return bytes_.ReadInt(); }
  uint32_t readUnsignedInt32() { return bytes_.ReadUnsignedInt(); }
  float readFloat() { return bytes_.ReadFloat(); }
  double readDouble() { return bytes_.ReadDouble(); }
  bool readBoolean() { return bytes_.ReadByte() == 1; }
  std::string readString() { return bytes_.ReadUTF(); }
  // As many bytes as declared, and as many as the whole packet has; those beyond its end are 0.
  Bytes readBytes() { return ReadPadded(readCount()); }
  Bytes readBytesWhitoutLen() { return ReadPadded(bytes_.Length()); }
  size_t readCount() { return bytes_.Declared(readUnsignedInt32()); }
  std::vector<uint32_t> readArrayUnsignedInt32();
  std::vector<std::string> readArrayString();
  StringMap readMap();

  // The protocol has no 64-bit integers: these log that, and neither write nor read.
  void putInt64(const ProtoByteArray&);
  void putUnsignedInt64(const ProtoByteArray& value) { putInt64(value); }
  std::optional<ProtoByteArray> readInt64();
  std::optional<ProtoByteArray> readUnsignedInt64() { return readInt64(); }

 private:
  Bytes ReadPadded(size_t length);

  ProtoByteArray bytes_;
  PacketHeader header_;
};

}  // namespace skiff
