/*
 * Escapes text byte by byte, so a character of several bytes becomes several escapes. Reading back
 * also takes "+" as a space, while `EscapeUrl` writes a space as "%20" and a plus as "%2B", so its
 * output survives the round trip.
 */
#include "core/codecs/url_escape.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>

#include "engine/base/text.h"

namespace skiff {

std::string EscapeUrl(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    if (std::isalnum(uint8_t(c)) || Contains("-._~", {&c, 1})) {
      escaped += c;
    } else {
      escaped += fmt::format("%{:02X}", uint8_t(c));
    }
  }
  return escaped;
}

std::string UnescapeUrl(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    const char* digits = text.data() + i + 1;
    uint8_t byte = 0;
    // Both digits must be read: "%41" gives "A", while "%4G" and a "%4" at the end stay as they
    // are.
    if (text[i] == '%' && i + 2 < text.size() &&
        std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      plain += char(byte);
      i += 2;
    } else {
      plain += text[i] == '+' ? ' ' : text[i];
    }
  }
  return plain;
}

}  // namespace skiff
