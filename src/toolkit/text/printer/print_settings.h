// What the text printer prints with. Whoever prints fills `MirelText::Current()` and calls
// `Update`.
#pragma once

#include "engine/base/math.h"
#include "engine/base/slot.h"
#include "engine/scene/object.h"
#include "toolkit/text/text_style.h"

namespace skiff::MirelText {

inline constexpr int kUnlimited = 1'000'000;

// Lengths are in label units.
struct Settings {
  // Derives the last three values from the others.
  void Update();
  void ClearFonts();

  // The step from the line being laid out to the next. Reading it resets `maxEmojiHeight`.
  float trueLineHeight();
  // How many lines `maxLines` and the region's height allow: at least one.
  int LineLimit() const;

  // Glyphs come from the dynamic font, or else from the bitmap font.
  Ref<Font> dynamicFont;
  Ref<UIFont> bitmapFont;
  Ref<UIFont> emojiFont;

  int fontSize = 16;
  float fontScale = 1;
  float emojiScale = 1;    // from the pixels of an emoji
  float pixelDensity = 1;  // screen pixels to the unit
  FontStyle fontStyle = FontStyle::Normal;
  bool textBold = false;
  float spacingX = 0;
  float spacingY = 0;

  // Lines wrap at the region's width and are aligned within the rectangle's.
  int rectWidth = kUnlimited;
  int regionWidth = kUnlimited;
  int regionHeight = kUnlimited;
  int maxLines = 0;  // 0 for any number
  Alignment alignment = Alignment::Left;

  bool encoding = true;
  SymbolStyle symbolStyle = SymbolStyle::Normal;
  Color tint;
  bool premultiply = false;
  bool gradient = false;
  Color gradientTop;
  Color gradientBottom;

  // Of the tallest emoji in the line being laid out.
  float maxEmojiHeight = 0;

  float finalSpacingX = 0;
  float finalLineHeight = 16;
  bool useSymbols = false;
};

inline Settings& Current() { return Slot<Settings>(); }

}  // namespace skiff::MirelText
