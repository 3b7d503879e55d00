/*
 * Converts through code points: UTF-8 is decoded to them, and each encoding is written from them
 * or read back into them. The byte order is a parameter, so one routine serves both kinds of
 * UTF-16.
 */
#include "core/codecs/text_encoding.h"

#include "engine/base/text.h"

namespace skiff {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kTenBits = 0x3FF;

Bytes EncodeAscii(std::string_view text) {
  Bytes bytes;
  for (char32_t character : DecodeUtf8(text)) bytes += character < 0x80 ? char(character) : '?';
  return bytes;
}

Bytes EncodeUtf16(std::string_view text, std::endian order) {
  ByteWriter writer(order);
  for (char32_t character : DecodeUtf8(text)) {
    if (character >= kFirstPaired) {
      // Characters from 0x10000 take two units of ten bits each: 0x1F600 less 0x10000 is 0xF600,
      // which gives 0xD83D and then 0xDE00.
      writer.Write<uint16_t>(kHighSurrogates | (character - kFirstPaired) >> 10);
      character = kLowSurrogates | (character & kTenBits);
    }
    writer.Write<uint16_t>(character);
  }
  return std::move(writer.bytes());
}

std::string DecodeUtf16(BytesView bytes, std::endian order) {
  std::u32string characters;
  // An odd byte at the end is left unread.
  for (ByteReader reader(bytes, order); reader.remaining() >= sizeof(uint16_t);) {
    char32_t unit = reader.Read<uint16_t>();
    // A low surrogate joins only a high one directly before it. A joined character lies above both
    // ranges, so it cannot be joined again; a lone surrogate goes on to `EncodeUtf8` as it is.
    if ((unit & ~kTenBits) == kLowSurrogates && !characters.empty() &&
        (characters.back() & ~kTenBits) == kHighSurrogates) {
      characters.back() = kFirstPaired + ((characters.back() & kTenBits) << 10 | (unit & kTenBits));
    } else {
      characters += unit;
    }
  }
  return EncodeUtf8(characters);
}

}  // namespace

Bytes EncodeText(std::string_view text, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::ASCII:
      return EncodeAscii(text);
    case TextEncoding::UTF16LE:
      return EncodeUtf16(text, std::endian::little);
    case TextEncoding::UTF16BE:
      return EncodeUtf16(text, std::endian::big);
    default:
      return Bytes(text);
  }
}

std::string DecodeTextFile(BytesView bytes) {
  // The two bytes of the mark are cut off before decoding, or they would become a character of the
  // text.
  if (bytes.starts_with("\xFF\xFE")) return DecodeUtf16(bytes.substr(2), std::endian::little);
  if (bytes.starts_with("\xFE\xFF")) return DecodeUtf16(bytes.substr(2), std::endian::big);
  return ValidUtf8(WithoutByteOrderMark(bytes));
}

}  // namespace skiff
