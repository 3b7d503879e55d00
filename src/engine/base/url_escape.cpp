/*
 * Escapes and unescapes byte by byte, so a character of several bytes becomes several escapes. A
 * blank is written as "%20" and a plus as "%2B", which is why reading "+" as a blank does not
 * spoil text escaped here.
 */
#include "engine/base/url_escape.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdint>

namespace skiff {
namespace {

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.' || c == '~';
}

bool ParseHexPair(std::string_view digits, uint8_t& byte) {
  const char* end = digits.data() + digits.size();
  // `from_chars` stops at the first character that is no hexadecimal digit, so "4G" ends too early
  // and is refused.
  return digits.size() == 2 && std::from_chars(digits.data(), end, byte, 16).ptr == end;
}

}  // namespace

std::string EscapeUrl(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    if (IsUnreserved(c)) {
      escaped += c;
    } else {
      // Without the cast, a byte above 0x7F could be formatted as a negative number.
      escaped += fmt::format("%{:02X}", uint8_t(c));
    }
  }
  return escaped;
}

std::string UnescapeUrl(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    uint8_t byte = 0;
    // Near the end of the text `substr` gives fewer than two digits, and the "%" is kept.
    if (text[i] == '%' && ParseHexPair(text.substr(i + 1, 2), byte)) {
      plain += char(byte);
      i += 2;
    } else {
      plain += text[i] == '+' ? ' ' : text[i];
    }
  }
  return plain;
}

}  // namespace skiff
