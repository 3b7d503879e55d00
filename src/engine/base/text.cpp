/*
 * Each function returns either a new string or a view into the text it was given, which must then
 * outlive the result. Letters, separators and paths are handled byte by byte, which suits UTF-8
 * because its multi-byte characters contain no ASCII bytes. Decoding and encoding both put U+FFFD
 * in place of what is invalid, so `ValidUtf8` can repair a text by passing it through the two.
 */
#include "engine/base/text.h"

#include <utf8.h>

#include <charconv>

namespace skiff {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string shifted(text);
  for (char& letter : shifted) {
    // With 'Q', 81 - 65 + 97 gives 113, which is 'q'.
    if (letter >= from && letter < from + 26) letter = char(letter - from + to);
  }
  return shifted;
}

// How many bytes one U+FFFD stands for: as many as could still have begun a valid sequence. That is
// the Unicode standard's practice, and the gateway's cipher key depends on it.
size_t InvalidLength(std::string_view text) {
  const auto lead = uint8_t(text[0]);
  if (lead < 0xC2 || lead > 0xF4) return 1;
  // Four leads narrow the range of the second byte: after 0xE0 and 0xF0 a lower one would be an
  // overlong form, after 0xED a higher one a surrogate, and after 0xF4 a character above 0x10FFFF.
  uint8_t low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  uint8_t high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  size_t length = 1;
  // E2 82 41 gives 2 and leaves the "A" to be read; E0 80 gives 1, since 80 is below A0.
  while (length < text.size() && uint8_t(text[length]) >= low && uint8_t(text[length]) <= high) {
    ++length;
    low = 0x80;
    high = 0xBF;
  }
  return length;
}

}  // namespace

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    parts.emplace_back(text.substr(0, end));
  }
  parts.emplace_back(text);
  return parts;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  // The search goes on behind each match and never looks at inserted text, so "aaa" with "aa"
  // replaced by "a" becomes "aa".
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
    replaced.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return replaced.append(text);
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  // In a text of blanks only, nothing is found, and `npos + 1` wraps to 0, which gives an empty
  // view.
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::optional<int> ParseInt(std::string_view text) {
  text = Trimmed(text);
  // `from_chars` accepts no plus sign. That of "+-5" stays, so that it is refused and not read as
  // -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  int number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Refuses an empty text, a number too large for an int, and anything left over, as in "12px".
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::string_view FileName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

std::string_view FileStem(std::string_view path) {
  std::string_view name = FileName(path);
  // Without a dot, `npos` keeps the whole name. ".png" has an empty stem and is all extension.
  return name.substr(0, name.rfind('.'));
}

std::string_view FileExtension(std::string_view path) {
  return FileName(path).substr(FileStem(path).size());
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  characters.reserve(text.size());
  for (auto at = text.begin(); at != text.end();) {
    auto valid_end = utf8::find_invalid(at, text.end());
    utf8::unchecked::utf8to32(at, valid_end, std::back_inserter(characters));
    at = valid_end;
    if (at == text.end()) break;
    characters.push_back(kReplacement);
    at += InvalidLength({at, text.end()});
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  text.reserve(characters.size());
  for (char32_t character : characters) {
    // The unchecked `append` does not test for surrogates or values out of range, so it is done
    // here.
    bool valid = character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
    utf8::unchecked::append(valid ? character : kReplacement, std::back_inserter(text));
  }
  return text;
}

std::string ValidUtf8(std::string_view text) {
  return utf8::is_valid(text.begin(), text.end()) ? std::string(text)
                                                  : EncodeUtf8(DecodeUtf8(text));
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

}  // namespace skiff
