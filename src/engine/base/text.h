// The few things about text that the standard library lacks. Text is UTF-8 throughout.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skiff {

// These change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

inline bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

// Empty parts are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
// An empty `from` changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Without the blanks and line ends around it.
std::string_view Trimmed(std::string_view text);

// A whole decimal number that fits, with an optional sign and blanks around it.
std::optional<int> ParseInt(std::string_view text);

// Of a path with "/" separators: the last step, that step less its extension, and the extension
// with its dot.
std::string_view FileName(std::string_view path);
std::string_view FileStem(std::string_view path);
std::string_view FileExtension(std::string_view path);

// Each invalid sequence, or invalid character, becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
std::string ValidUtf8(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace skiff
