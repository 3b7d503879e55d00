/*
 * Connects the shared byte buffer with the codecs, downloads and textures. The factories all end
 * in `Of`, and `UnCompress` and `Compress` replace the bytes in place, with `inflated_` recording
 * which of them came last.
 */
#include "core/codecs/byte_array.h"

#include "core/codecs/base64.h"
#include "core/codecs/zip_lib_utils.h"
#include "engine/base/text.h"
#include "engine/render/texture.h"
#include "engine/web/web_request.h"

namespace skiff {

std::shared_ptr<ByteArray> ByteArray::Of(Bytes bytes) {
  return std::make_shared<ByteArray>(std::move(bytes));
}

std::shared_ptr<ByteArray> ByteArray::CreateFromBase64(std::string_view text) {
  return Of(DecodeBase64(text));
}

std::shared_ptr<ByteArray> ByteArray::CreateFromWWW(const WebRequest* download) {
  return download && download->done() && !download->error() ? Of(download->bytes()) : nullptr;
}

void ByteArray::UnCompress() {
  if (inflated_) return;
  // Set before the attempt, so that data which throws is not tried again.
  inflated_ = true;
  bytes_ = ZipLibUtils::Uncompress(bytes_);
}

void ByteArray::Compress() {
  bytes_ = ZipLibUtils::Compress(bytes_);
  // Lets a later `UnCompress` work on the new stream.
  inflated_ = false;
}

std::string ByteArray::ToBase64String() const { return EncodeBase64(bytes_); }

std::string ByteArray::ToUTF8String() const { return ValidUtf8(bytes_); }

Texture* ByteArray::ToTexture2D() const {
  if (bytes_.empty()) return nullptr;
  Texture& texture = Create<Texture>();
  texture.LoadImage(bytes_);
  return &texture;
}

BytesArgument Converter<BytesArgument>::From(const Value& value) {
  if (value.is(Value::Kind::Text)) return {value.text()};
  // The cast gives null for an instance of another type, which then ends in the type error. The
  // result is a view, so the array must outlive its use.
  if (auto* array = dynamic_cast<ByteArray*>(value.instance())) return {array->bytes()};
  ThrowTypeError("string or ByteArray", value);
}

}  // namespace skiff
