#include "core/text/string_helper.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "toolkit/text/printer/markup.h"
#include "toolkit/text/ui_input.h"

namespace skiff::StringHelper {
namespace {

constexpr size_t npos = std::string_view::npos;

bool Within(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }
bool IsDigit(char32_t c) { return Within(c, '0', '9'); }
bool IsLetter(char32_t c) { return Within(c, 'a', 'z') || Within(c, 'A', 'Z'); }
bool IsLetterOrDigit(char32_t c) { return IsLetter(c) || IsDigit(c); }
bool IsChinese(char32_t c) { return Within(c, 0x4E00, 0x9FA5); }
bool IsEmoji(char32_t c) { return Within(c, 0x1F300, 0x1F6FF) || Within(c, 0x2600, 0x26FF); }

template <class Test>
bool HasAny(std::string_view text, Test test) {
  std::u32string characters = DecodeUtf8(text);
  return std::any_of(characters.begin(), characters.end(), test);
}

// False for an empty text.
template <class Test>
bool IsMadeOf(std::string_view text, Test test) {
  return !text.empty() && !HasAny(text, [&](char32_t c) { return !test(c); });
}

bool IsWord(std::string_view text, std::u32string_view signs) {
  return IsMadeOf(text, [&](char32_t c) { return IsLetterOrDigit(c) || signs.find(c) != npos; });
}

constexpr std::string_view kSizeUnits[] = {"B", "KB", "MB", "GB"};

int SizeUnitFor(int64_t bytes) {
  int unit = 0;
  for (; bytes >= 1024 && unit + 1 < std::ssize(kSizeUnits); bytes /= 1024) ++unit;
  return unit;
}

std::string InSizeUnit(int64_t bytes, int unit) {
  // Rounded here, since the formatter would take a half to the even digit.
  std::string number = fmt::format("{:.2f}", std::round(std::ldexp(bytes, -10 * unit) * 100) / 100);
  number.erase(number.find_last_not_of('0') + 1);
  if (number.ends_with('.')) number.pop_back();
  return number;
}

}  // namespace

std::string FormatBytes(int64_t bytes) {
  int unit = SizeUnitFor(bytes);
  return fmt::format("{} {}", InSizeUnit(bytes, unit), kSizeUnits[unit]);
}

std::string FormatByteShare(int64_t part, int64_t whole) {
  int unit = SizeUnitFor(part);
  return fmt::format("{}/{} {}", InSizeUnit(part, unit), InSizeUnit(whole, unit), kSizeUnits[unit]);
}

std::string GetHostFromUrl(std::string_view url) {
  size_t scheme = std::min(url.find("http://"), url.find("https://"));
  if (scheme == npos) return "";
  std::string_view authority = url.substr(url.find("://", scheme) + 3);
  authority = authority.substr(0, authority.find_first_of("/?#"));
  authority.remove_prefix(authority.rfind('@') + 1);
  if (authority.starts_with('[')) return std::string(authority.substr(1, authority.find(']') - 1));
  return std::string(authority.substr(0, authority.find(':')));
}

std::vector<std::string> SplitByNewline(std::string_view text) {
  return Split(ReplaceAll(text, "\r\n", "\n"), '\n');
}

std::string RemoveNewline(std::string_view text) {
  std::string line(text);
  std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
  return line;
}

std::string StripChatSymbols(std::string_view str) { return MirelText::StripSymbols(str); }

std::string ChangeColorToUpper(std::string_view str) {
  constexpr size_t kShortestCode = 6;
  constexpr size_t kLongestCode = 8;
  std::string text(str);
  for (size_t open = str.find('['); open != npos; open = str.find('[', open + 1)) {
    size_t length = str.substr(open + 1, kLongestCode + 1).find(']');
    if (length == npos || length < kShortestCode) continue;
    std::string_view code = str.substr(open + 1, length);
    if (IsMadeOf(code, IsLetterOrDigit)) text.replace(open + 1, length, ToUpper(code));
  }
  return text;
}

std::string WrapColor(std::string_view txt, std::string_view colorSymbol) {
  return fmt::format("[c][{}]{}[-][/c]", colorSymbol, txt);
}

std::string WrapColor(int val, std::string_view colorSymbol) {
  return WrapColor(std::to_string(val), colorSymbol);
}

std::string WrapColor(std::string_view txt, Color color) {
  return WrapColor(txt, MirelText::EncodeColor(color));
}

std::string WrapSymbol(std::string_view txt, std::string_view symbol) {
  return fmt::format("[{0}]{1}[/{0}]", symbol, txt);
}

std::string WrapURL(std::string_view txt, std::string_view link) {
  return fmt::format("[url={}]{}[/url]", link, txt);
}

std::string WrapColorWithLog(std::string_view txt, std::string_view color) {
  return fmt::format("<color={}>{}</color>", color, txt);
}

bool IsEmail(std::string_view input) {
  size_t at = input.find('@');
  if (at == npos || !IsWord(input.substr(0, at), U"._%+-")) return false;
  std::vector<std::string> labels = Split(input.substr(at + 1), '.');
  const std::string& last = labels.back();
  return labels.size() > 1 && last.size() >= 2 && last.size() <= 6 && IsMadeOf(last, IsLetter) &&
         std::all_of(labels.begin(), labels.end(), [](auto& label) { return IsWord(label, U"-"); });
}

bool ValidateAccount(std::string_view input) { return IsMadeOf(input, IsLetterOrDigit); }

bool IsNum(std::string_view num) { return IsMadeOf(num, IsDigit); }

bool IsHasCN(std::string_view input) { return HasAny(input, IsChinese); }

bool IsHasWChar(std::string_view input) {
  return HasAny(input, [](char32_t c) { return c > 0xFF; });
}

bool IsHasENAndDigit(std::string_view input) { return input.size() == 1 && ValidateAccount(input); }

bool IsHasChZNAndEngAndFigure(std::string_view str) {
  return !HasAny(str, [](char32_t c) { return !IsChinese(c) && !IsLetterOrDigit(c); });
}

int GetGBLengthByChar(char32_t character) {
  return Within(character, 0x01, 0x7E) || Within(character, 0xFF60, 0xFF9F) ? 1 : 2;
}

int GetGBLength(std::string_view str) {
  int width = 0;
  for (char32_t character : DecodeUtf8(str)) width += GetGBLengthByChar(character);
  return width;
}

std::string TrimInputStr(std::string_view str, int max) {
  std::u32string kept;
  int width = 0;
  for (char32_t character : DecodeUtf8(str)) {
    width += GetGBLengthByChar(character);
    if (width > max) break;
    kept += character;
  }
  return EncodeUtf8(kept);
}

std::string FilterEmoji(std::string_view rawStr) {
  std::u32string characters = DecodeUtf8(rawStr);
  std::erase_if(characters, IsEmoji);
  return EncodeUtf8(characters);
}

void FilterEmoji(UIInput& input) { input.SetValue(FilterEmoji(input.value())); }

void AdjustInputText(UIInput& input) {
  std::u32string characters = DecodeUtf8(input.value());
  if (characters.size() <= 1) return;
  characters.pop_back();
  input.SetValue(EncodeUtf8(characters));
}

}  // namespace skiff::StringHelper
