#include "net/gateway/codec/proto_byte_array.h"

#include <fmt/core.h>

#include "core/codecs/base64.h"
#include "core/codecs/byte_array.h"
#include "core/codecs/zip_lib_utils.h"
#include "engine/base/text.h"

namespace skiff {

ProtoByteArray::ProtoByteArray(const ByteArray& bytes) : bytes_(bytes.bytes()) {}

BytesView ProtoByteArray::TakeUpTo(size_t length) {
  BytesView taken = Unread().substr(0, length);
  position_ += taken.size();
  return taken;
}

size_t ProtoByteArray::Declared(uint32_t count) const {
  if (count <= bytes_.size()) return count;
  throw FormatError(fmt::format("a field declares {} in a packet of {} bytes", count, Length()));
}

std::string ProtoByteArray::ReadUTFBytes(size_t length) {
  BytesView bytes = TakeUpTo(length);
  std::string text = ValidUtf8(bytes);
  if (text != bytes) throw FormatError("a text is not UTF-8");
  return text;
}

void ProtoByteArray::ReadBytes(Bytes& bytes, size_t offset, size_t length) {
  BytesView taken = TakeUpTo(length);
  bytes.replace(offset, taken.size(), taken);
}

std::string ProtoByteArray::ReadBase64ByteStr() const { return EncodeBase64(bytes_); }

void ProtoByteArray::WriteUTF(std::string_view text) {
  if (text.size() > UINT16_MAX) {
    throw FormatError(fmt::format("a text of {} bytes does not fit a string field", text.size()));
  }
  WriteShort(int(text.size()));
  WriteByteData(text);
}

void ProtoByteArray::WriteBytes(BytesView bytes, size_t offset, size_t length) {
  WriteByteData(bytes.substr(offset, length));
}

void ProtoByteArray::WriteByteData(BytesView bytes) {
  if (position_ > bytes_.size()) bytes_.resize(position_);
  bytes_.replace(position_, bytes.size(), bytes);
  position_ += bytes.size();
}

void ProtoByteArray::WriteBase64Data(std::string_view base64) {
  WriteByteData(DecodeBase64(base64));
}

void ProtoByteArray::compress() {
  bytes_ = ZipLibUtils::Compress(bytes_);
  position_ = bytes_.size();
}

void ProtoByteArray::uncompress() {
  bytes_ = ZipLibUtils::Uncompress(bytes_);
  position_ = bytes_.size();
}

}  // namespace skiff
