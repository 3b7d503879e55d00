/*
 * Resolves which font a style uses and turns the style into settings for the printer. The toolkit
 * font goes before the true-type one, and it alone brings emoji. Sizes and spacing are limited
 * here, before layout calculates with them.
 */
#include "toolkit/text/text_style.h"

#include <algorithm>

#include "toolkit/text/fonts/font.h"
#include "toolkit/text/fonts/ui_font.h"
#include "toolkit/text/printer/print_settings.h"

namespace skiff {

void TextStyle::SetFont(UIFont* new_font) {
  font = new_font;
  // Setting null leaves the font of the other kind in place.
  if (font) trueTypeFont = nullptr;
}

void TextStyle::SetTrueTypeFont(Font* new_font) {
  trueTypeFont = new_font;
  if (trueTypeFont) font = nullptr;
}

Font* TextStyle::DynamicFont() const {
  if (font) return font->dynamic_font();
  return trueTypeFont ? trueTypeFont.get() : Font::Default();
}

int TextStyle::FinalFontSize() const {
  // Clamping comes first, since the lowest `int` has no positive counterpart. A size of -24 counts
  // as 24.
  return std::abs(std::clamp(fontSize, -kLargestFontSize, kLargestFontSize));
}

float TextStyle::RelativeSize() const {
  return font ? float(FinalFontSize()) / float(font->default_size()) : 1;
}

Vector2 TextStyle::EffectiveSpacing() const {
  return useFloatSpacing ? Vector2(floatSpacingX, floatSpacingY) : Vector2(spacingX, spacingY);
}

MirelText::Settings TextStyle::ToSettings() const {
  MirelText::Settings settings;
  settings.dynamicFont = DynamicFont();
  settings.fontSize = FinalFontSize();
  if (font && settings.dynamicFont) {
    settings.emojiFont = font->emojiFont();
  } else if (font) {
    // Bitmap glyphs have their own size, and are scaled to the one asked for.
    settings.bitmapFont = settings.emojiFont = &font->Last();
    // With a default size of 20 and 30 asked for, the printer gets size 20 and scale 1.5, and
    // `Update` multiplies the spacing by that scale too.
    settings.fontSize = font->default_size();
    settings.fontScale = RelativeSize();
  }
  settings.fontStyle = fontStyle;
  settings.emojiScale = RelativeSize();
  constexpr auto kWidest = float(MirelText::kUnlimited);
  Vector2 spacing = glm::clamp(EffectiveSpacing(), -kWidest, kWidest);
  settings.spacingX = spacing.x;
  settings.spacingY = spacing.y;
  settings.maxLines = maxLineCount;
  settings.alignment = alignment;
  settings.encoding = encoding;
  settings.symbolStyle = symbolStyle;
  settings.gradient = applyGradient;
  settings.gradientTop = gradientTop;
  settings.gradientBottom = gradientBottom;
  return settings;
}

}  // namespace skiff
