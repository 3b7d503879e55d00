#include "core/codecs/md5_hashing.h"

#include "core/codecs/byte_array.h"
#include "engine/reflect/describe.h"

namespace skiff {
namespace {

// Scripts expect this one complaint for any wrong argument, so these two sort theirs out
// themselves.
[[noreturn]] void RefuseArguments(const std::string& method) {
  throw std::invalid_argument("invalid arguments to method: MD5Hashing." + method);
}

std::string HashString(Variadic arguments) try {
  const std::vector<Value>& given = arguments.values;
  if (given.empty() || given.size() > 2) RefuseArguments("HashString");
  auto encoding = given.size() == 2 ? FromValue<TextEncoding>(given[0]) : TextEncoding::UTF8;
  return MD5Hashing::HashString(encoding, FromValue<std::string>(given.back()));
} catch (const TypeError&) {
  RefuseArguments("HashString");
}

std::string HashBytes(Variadic arguments) try {
  if (arguments.values.size() != 1) RefuseArguments("HashBytes");
  return MD5Hashing::HashBytes(FromValue<BytesArgument>(arguments.values[0]).bytes);
} catch (const TypeError&) {
  RefuseArguments("HashBytes");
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
