/*
 * Measures text by whole characters: the UTF-8 is decoded first, so a cut never splits one. Both
 * functions take the font through FontOf, which throws when the label has no dynamic font.
 */
#include "ui/text_width.h"

#include "engine/base/text.h"
#include "toolkit/text/fonts/font.h"
#include "toolkit/text/ui_label.h"

namespace skiff::Utils {
namespace {

const Font& FontOf(const UILabel& label) {
  const Font* font = label.style().DynamicFont();
  if (!font) throw std::invalid_argument("the label \"" + label.name() + "\" has no dynamic font");
  return *font;
}

}  // namespace

int GetTextPexelLength(std::string_view text, const UILabel& label) {
  return FontOf(label).Width(DecodeUtf8(text), label.style().FinalFontSize());
}

std::pair<std::string, int> SubTextByPexelLength(std::string_view text, int length,
                                                 const UILabel& label) {
  const Font& font = FontOf(label);
  std::u32string kept;
  double width = 0;
  for (char32_t character : DecodeUtf8(text)) {
    // The sum goes on past the limit so that the full width can be returned: three characters of
    // 10 each with a length of 25 keep two and give 30.
    width += font.Advance(character, label.style().FinalFontSize());
    if (width <= length) kept += character;
  }
  return {EncodeUtf8(kept), ToInt(width)};
}

}  // namespace skiff::Utils
