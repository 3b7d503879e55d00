// A growable run of bytes with one position for reading and writing big-endian values. A write
// before the end overwrites. A fixed-width read past the end throws `FormatError`; texts and runs
// of bytes are cut short instead.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"

namespace skiff {

class ByteArray;

class ProtoByteArray {
 public:
  ProtoByteArray() = default;
  explicit ProtoByteArray(Bytes bytes) : bytes_(std::move(bytes)) {}
  explicit ProtoByteArray(const ByteArray& bytes);

  uint32_t Length() const { return uint32_t(bytes_.size()); }
  size_t Position() const { return position_; }
  void SetPosition(size_t position) { position_ = position; }
  size_t bytesAvailable() const { return Unread().size(); }
  size_t capacity() const { return bytes_.capacity(); }
  void set_capacity(size_t capacity) { bytes_.reserve(capacity); }

  Bytes& GetBuffer() { return bytes_; }
  const Bytes& GetBuffer() const { return bytes_; }
  Bytes ToArray() const { return bytes_; }

  template <class Number>
  Number Read() {
    auto number = ByteReader(Unread(), std::endian::big).Read<Number>();
    position_ += sizeof number;
    return number;
  }
  template <class Number>
  void Write(std::type_identity_t<Number> number) {
    ByteWriter writer(std::endian::big);
    writer.Write<Number>(number);
    WriteByteData(writer.bytes());
  }

  uint8_t ReadByte() { return Read<uint8_t>(); }
  uint8_t ReadUnsignedByte() { return Read<uint8_t>(); }
  bool ReadBoolean() { return ReadByte() != 0; }
  int16_t ReadShort() { return Read<int16_t>(); }
  uint16_t ReadUnsignedShort() { return Read<uint16_t>(); }
  int32_t ReadInt() { return Read<int32_t>(); }
  uint32_t ReadUnsignedInt() { return Read<uint32_t>(); }
  float ReadFloat() { return Read<float>(); }
  double ReadDouble() { return Read<double>(); }
  // Both throw when the bytes are not UTF-8.
  std::string ReadUTF() { return ReadUTFBytes(Declared(ReadUnsignedShort())); }
  std::string ReadUTFBytes(size_t length);
  // Copies to `bytes` from `offset` on.
  void ReadBytes(Bytes& bytes, size_t offset, size_t length);
  // The whole content, wherever the position is.
  std::string ReadBase64ByteStr() const;

  // Passes on a length or count that was read, unless it exceeds even the whole content.
  size_t Declared(uint32_t count) const;

  void WriteByte(uint8_t value) { Write<uint8_t>(value); }
  void WriteShort(int value) { Write<uint16_t>(uint16_t(value)); }
  void WriteInt(int32_t value) { Write<int32_t>(value); }
  void WriteUnsignedInt(uint32_t value) { Write<uint32_t>(value); }
  void WriteFloat(float value) { Write<float>(value); }
  void WriteDouble(double value) { Write<double>(value); }
  // Throws for a text over 65,535 bytes.
  void WriteUTF(std::string_view text);
  void WriteUTFBytes(std::string_view text) { WriteByteData(text); }
  void WriteBytes(BytesView bytes, size_t offset, size_t length);
  void WriteByteData(BytesView bytes);
  void WriteBase64Data(std::string_view base64);

  // These replace the content, with zlib, and leave the position at its end.
  void compress();
  void uncompress();

 private:
  BytesView Unread() const { return BytesView(bytes_).substr(std::min(position_, bytes_.size())); }
  BytesView TakeUpTo(size_t length);

  Bytes bytes_;
  size_t position_ = 0;
};

}  // namespace skiff
