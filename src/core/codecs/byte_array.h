// A run of bytes that C++ and scripts share, and that can be inflated in place.
#pragma once

#include <memory>
#include <string>

#include "engine/base/bytes.h"
#include "engine/reflect/convert.h"

namespace skiff {

class Texture;
class WebRequest;

class ByteArray : public Shared {
 public:
  explicit ByteArray(Bytes bytes = {}) : bytes_(std::move(bytes)) {}

  static std::shared_ptr<ByteArray> Of(Bytes bytes);
  static std::shared_ptr<ByteArray> CreateFromUtf8(std::string text) { return Of(std::move(text)); }
  // Throws `FormatError`.
  static std::shared_ptr<ByteArray> CreateFromBase64(std::string_view text);
  // Null unless the download has finished without an error.
  static std::shared_ptr<ByteArray> CreateFromWWW(const WebRequest* download);

  const Bytes& bytes() const { return bytes_; }
  size_t Length() const { return bytes_.size(); }

  // Inflates once; later calls do nothing, also after damaged data threw `FormatError` and stayed
  // as it was.
  void UnCompress();
  void Compress();

  std::string ToBase64String() const;
  std::string ToUTF8String() const;
  // In the platform's own encoding, which is UTF-8 on all of ours.
  std::string ToEncodingString() const { return ToUTF8String(); }
  // A new texture of a PNG or JPEG image; it is empty for anything else. Null without bytes.
  Texture* ToTexture2D() const;

 private:
  Bytes bytes_;
  bool inflated_ = false;
};

// The parameter of a described function that takes a Lua string or a `ByteArray`. It is good for
// the length of the call.
struct BytesArgument {
  operator BytesView() const { return bytes; }

  BytesView bytes;
};

template <>
struct Converter<BytesArgument> {
  static BytesArgument From(const Value& value);
  static std::string Name() { return "string|ByteArray"; }
};

}  // namespace skiff
