/*
 * Derives the scaled values from the raw settings, and answers how high the next line step is and
 * how many lines fit.
 */
#include "toolkit/text/printer/print_settings.h"

#include <algorithm>
#include <utility>

#include "toolkit/text/fonts/ui_font.h"

namespace skiff::MirelText {

void Settings::Update() {
  finalSpacingX = spacingX * fontScale;
  finalLineHeight = (float(fontSize) + spacingY) * fontScale;
  useSymbols =
      emojiFont && !emojiFont->symbols().empty() && encoding && symbolStyle != SymbolStyle::None;
}

void Settings::ClearFonts() {
  dynamicFont = nullptr;
  bitmapFont = nullptr;
  emojiFont = nullptr;
}

float Settings::trueLineHeight() {
  return std::max(finalLineHeight, std::exchange(maxEmojiHeight, 0) + spacingY * fontScale);
}

int Settings::LineLimit() const {
  int limit = maxLines > 0 ? maxLines : kUnlimited;
  if (finalLineHeight <= 0) return limit;
  // The 0.01 keeps rounding from costing a line that just fits: 48 over 16 becomes 3.01, hence 3.
  return std::clamp(ToInt(float(regionHeight) / finalLineHeight + 0.01f), 1, limit);
}

}  // namespace skiff::MirelText
