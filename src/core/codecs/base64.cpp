/*
 * Gives OpenSSL's block functions exact lengths and strict checks. Both directions go through
 * `Convert`, whose caller works out the output size beforehand; any other count from OpenSSL is an
 * error.
 */
#include "core/codecs/base64.h"

#include <openssl/evp.h>

#include <climits>

namespace skiff {
namespace {

// Runs one of OpenSSL's two block functions, which may write a zero after their output.
std::string Convert(int (*convert)(unsigned char*, const unsigned char*, int),
                    std::string_view input, size_t output_size) {
  // The functions count in `int`, and encoded text is a third longer than its input.
  if (input.size() > INT_MAX / 2) throw std::length_error("too much data for Base64");
  std::string output(output_size, '\0');
  if (convert(reinterpret_cast<unsigned char*>(output.data()),
              reinterpret_cast<const unsigned char*>(input.data()),
              int(input.size())) != int(output_size)) {
    throw FormatError("not Base64");
  }
  return output;
}

}  // namespace

std::string EncodeBase64(BytesView bytes) {
  return Convert(&EVP_EncodeBlock, bytes, (bytes.size() + 2) / 3 * 4);
}

Bytes DecodeBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });

  // Without padding `find` gives `npos`, which the minimum turns into the full length.
  size_t length = std::min(digits.find('='), digits.size());
  size_t padding = digits.size() - length;
  if (digits.size() % 4 != 0 || padding > 2 || digits.find_first_not_of('=', length) != text.npos) {
    throw FormatError("not Base64");
  }
  // Padding decodes to zero bytes: "QQ==" gives "A" and two zeros, and the resize drops those two.
  Bytes bytes = Convert(&EVP_DecodeBlock, digits, digits.size() / 4 * 3);
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace skiff
