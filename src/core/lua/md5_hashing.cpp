#include "core/codecs/md5_hashing.h"

#include "core/codecs/byte_array.h"
#include "engine/reflect/describe.h"

namespace skiff {
namespace {

// Scripts know these two by one complaint for every wrong argument, so they sort them out here.
template <class Hash>
std::string HashOrComplain(const char* method, Hash hash) {
  try {
    if (std::optional<std::string> digest = hash()) return *digest;
  } catch (const TypeError&) {
  }
  throw std::invalid_argument(std::string("invalid arguments to method: MD5Hashing.") + method);
}

std::string HashString(Variadic arguments) {
  return HashOrComplain("HashString", [&given = arguments.values]() -> std::optional<std::string> {
    if (given.empty() || given.size() > 2) return std::nullopt;
    auto encoding = given.size() == 2 ? FromValue<TextEncoding>(given[0]) : TextEncoding::UTF8;
    return MD5Hashing::HashString(encoding, FromValue<std::string>(given.back()));
  });
}

std::string HashBytes(Variadic arguments) {
  return HashOrComplain("HashBytes", [&given = arguments.values]() -> std::optional<std::string> {
    if (given.size() != 1) return std::nullopt;
    return MD5Hashing::HashBytes(FromValue<BytesArgument>(given[0]).bytes);
  });
}

const auto kEncoding = DescribeEnum<TextEncoding>("Encoding", "The bytes that a text can become.",
                                                  {{"UTF8", TextEncoding::UTF8},
                                                   {"ASCII", TextEncoding::ASCII},
                                                   {"UTF16LE", TextEncoding::UTF16LE},
                                                   {"UTF16BE", TextEncoding::UTF16BE}});

const auto kMD5Hashing = DescribeStatics("MD5Hashing", "MD5 digests as 32 hexadecimal digits.")
                             .Static("HashString(...)", &HashString)
                             .Doc("Of a text, or of an `Encoding` and a text; in lower case.")
                             .Static("HashBytes(...)", &HashBytes)
                             .Doc("Of a string's or a `ByteArray`'s bytes; in upper case.")
                             .Static("HashFile(path)", &MD5Hashing::HashFile)
                             .Doc("In upper case. A failure is logged and gives \"\".");

}  // namespace
}  // namespace skiff
