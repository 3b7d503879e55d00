// Small operations on text: sizes and hosts, splitting, label markup, and checks of typed input.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/text.h"

namespace skiff {

class UIInput;

namespace StringHelper {

// As in "500 B" and "1.5 KB", with at most two decimals.
std::string FormatBytes(int64_t bytes);
// Both in the unit of `part`, as in "900/1536 MB".
std::string FormatByteShare(int64_t part, int64_t whole);

// The host of an "http://" or "https://" address, without user, port or brackets; else "".
std::string GetHostFromUrl(std::string_view url);

// Each part through `convert`, empty ones too. An empty text has no parts.
template <class Convert>
auto ConvertToList(std::string_view str, char split, Convert convert) {
  std::vector<std::invoke_result_t<Convert, const std::string&>> list;
  if (str.empty()) return list;
  for (const std::string& part : Split(str, split)) list.push_back(convert(part));
  return list;
}

std::vector<std::string> SplitByNewline(std::string_view text);
std::string RemoveNewline(std::string_view text);

// Label markup.
std::string StripChatSymbols(std::string_view str);
std::string ChangeColorToUpper(std::string_view str);
std::string WrapColor(std::string_view txt, std::string_view colorSymbol);
std::string WrapColor(int val, std::string_view colorSymbol);
std::string WrapColor(std::string_view txt, Color color);
std::string WrapSymbol(std::string_view txt, std::string_view symbol);
std::string WrapURL(std::string_view txt, std::string_view link);
// The log's colour tag.
std::string WrapColorWithLog(std::string_view txt, std::string_view color);

bool IsEmail(std::string_view input);
// Nothing but ASCII letters and digits, nothing but digits; neither is empty.
bool ValidateAccount(std::string_view input);
bool IsNum(std::string_view num);
// Whether there is a Chinese character, and a character beyond Latin-1.
bool IsHasCN(std::string_view input);
bool IsHasWChar(std::string_view input);
// Exactly one ASCII letter or digit.
bool IsHasENAndDigit(std::string_view input);
// Nothing but Chinese characters and ASCII letters and digits.
bool IsHasChZNAndEngAndFigure(std::string_view str);

// Widths: 1 for ASCII and half-width kana, 2 for the rest.
int GetGBLengthByChar(char32_t character);
int GetGBLength(std::string_view str);
// The longest beginning that is no wider than `max`.
std::string TrimInputStr(std::string_view str, int max);
// What is wrong with a length: it accepts every one.
inline std::optional<std::string> ValidateStrLength(std::string_view, int /*min*/, int /*max*/) {
  return std::nullopt;
}

std::string FilterEmoji(std::string_view rawStr);
void FilterEmoji(UIInput& input);
// Takes the last character away, unless it is the only one.
void AdjustInputText(UIInput& input);

}  // namespace StringHelper

namespace AppStringHelper {

using StringHelper::FormatBytes;

template <class Convert>
auto ParseToList(std::string_view str, char split, Convert convert) {
  return StringHelper::ConvertToList(str, split, convert);
}

}  // namespace AppStringHelper

}  // namespace skiff
