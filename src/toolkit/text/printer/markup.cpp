/*
 * Recognises one markup code at a time and applies it to a colour stack and a set of switches that
 * belong to the caller. ParseSymbol sorts by the first character, and moves the index only when a
 * code was applied, so whatever fails can be shown as plain text. StripSymbols drops codes by
 * running the same parser without colours.
 */
#include "toolkit/text/printer/markup.h"

#include <fmt/core.h>

#include <cmath>
#include <optional>

#include "engine/base/text.h"
#include "toolkit/text/color_short_text.h"

namespace skiff::MirelText {
namespace {

// The bottom entry stays however many pops the text holds, so a caller that starts with one colour
// can always read the top.
void PopColor(std::vector<Color>* colors) {
  if (colors && colors->size() > 1) colors->pop_back();
}

bool ApplyShortCode(char32_t letter, std::vector<Color>* colors) {
  const ColorShortText* table = ColorShortText::Instance();
  // Without a table even "#n" is plain text.
  if (!table) return false;
  // Tested before the lookup, so a table entry for 'n' would not be reached.
  if (letter == 'n') {
    PopColor(colors);
    return true;
  }
  auto found = table->colors.find(letter);
  if (found == table->colors.end()) return false;
  // A null stack still gives true, as the code has to be consumed all the same.
  if (colors) colors->push_back(found->second);
  return true;
}

int HexDigit(char32_t digit) {
  if (digit >= '0' && digit <= '9') return int(digit - '0');
  if (digit >= 'a' && digit <= 'f') return int(digit - 'a') + 10;
  if (digit >= 'A' && digit <= 'F') return int(digit - 'A') + 10;
  return -1;
}

// Six digits keep `alpha`.
std::optional<Color> HexColor(std::u32string_view digits, float alpha) {
  // Both lengths are even, which keeps the second digit of each pair in range.
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  float parts[] = {0, 0, 0, alpha};
  for (size_t i = 0; i < digits.size(); i += 2) {
    int high = HexDigit(digits[i]), low = HexDigit(digits[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // "FF8000" gives 255, 128 and 0, that is 1, about 0.5 and 0.
    parts[i / 2] = float(high * 16 + low) / 255;
  }
  return Color{parts[0], parts[1], parts[2], parts[3]};
}

bool ApplySwitch(std::u32string_view code, Markup& markup) {
  bool on = !code.starts_with('/');
  if (!on) code.remove_prefix(1);

  if (code == U"b") {
    markup.bold = on;
  } else if (code == U"i") {
    markup.italic = on;
  } else if (code == U"u") {
    markup.underline = on;
  } else if (code == U"s") {
    markup.strike = on;
  } else if (code == U"c") {
    markup.ignoreColor = on;
  } else if (code == U"sub") {
    // Nesting is not remembered: [/sub] and [/sup] both go back to normal.
    markup.sub = on ? Script::Lowered : Script::Normal;
  } else if (code == U"sup") {
    markup.sub = on ? Script::Raised : Script::Normal;
  } else if (on ? code.starts_with(U"url=") : code == U"url") {
    // Past "url=" is the id; past a closing "url" is nothing, which ends the link. A bare [url] is
    // no code.
    markup.url = code.substr(on ? 4 : 3);
  } else {
    return false;
  }
  return true;
}

bool ApplyBracketCode(std::u32string_view code, std::vector<Color>* colors, bool premultiply,
                      Markup& markup) {
  if (code == U"-") {
    PopColor(colors);
    return true;
  }
  // Colours are tried before switches. A code such as "url=ab" also has six characters, but fails
  // at 'u' and goes on to ApplySwitch.
  if (auto color = HexColor(code, colors && !colors->empty() ? colors->back().a : 1)) {
    // Premultiplying leaves alpha as it is, so a later six-digit code can take it from the stack.
    if (colors) colors->push_back(premultiply ? Premultiplied(*color) : *color);
    return true;
  }
  return ApplySwitch(code, markup);
}

}  // namespace

bool ParseSymbol(std::u32string_view text, size_t& index, std::vector<Color>* colors,
                 bool premultiply, Markup& markup) {
  if (index + 1 >= text.size()) return false;
  if (text[index] == '#') {
    if (!ApplyShortCode(text[index + 1], colors)) return false;
    index += 2;
    return true;
  }
  if (text[index] != '[') return false;

  // Giving up at the next "[" keeps a text full of unclosed brackets linear.
  size_t end = text.find_first_of(U"[]\n", index + 1);
  // In "[x[b]" the first bracket stops at the second and stays text, and "[b]" is then read by
  // itself.
  if (end == text.npos || text[end] != ']') return false;
  if (!ApplyBracketCode(text.substr(index + 1, end - index - 1), colors, premultiply, markup)) {
    return false;
  }
  index = end + 1;
  return true;
}

std::string StripSymbols(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  std::u32string plain;
  Markup unused;
  for (size_t index = 0; index < characters.size();) {
    // After a failure one character is kept, and the next is tried as the start of a code.
    if (!ParseSymbol(characters, index, nullptr, false, unused)) plain += characters[index++];
  }
  return EncodeUtf8(plain);
}

std::string EncodeColor(Color color) {
  // Clamping keeps each part to two digits: 1.5 becomes FF, and 0.5 rounds to 128, or 80. Alpha is
  // not written.
  auto byte = [](float part) { return ToInt(std::round(glm::clamp(part, 0.0f, 1.0f) * 255)); };
  return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace skiff::MirelText
