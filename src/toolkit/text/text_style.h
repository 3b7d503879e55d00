// How a text looks: the settings that labels and HUD labels have in common.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/object.h"

namespace skiff {

class Font;
class UIFont;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// What a label does with a text that is larger than it is.
enum class TextOverflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };

enum class TextEffect { None, Shadow, Outline, Outline8 };

namespace MirelText {

struct Settings;

enum class Alignment { Automatic, Left, Center, Right, Justified };

// Emoji are left as text, drawn in their own colours, or tinted like the text around them.
enum class SymbolStyle { None, Normal, Colored };

}  // namespace MirelText

struct TextStyle {
  static constexpr int kLargestFontSize = 4096;

  // Setting a font of one kind drops that of the other.
  void SetFont(UIFont* font);
  void SetTrueTypeFont(Font* font);

  // The toolkit font's, else the true-type font, else the built-in one. Null for a bitmap font.
  Font* DynamicFont() const;
  int FinalFontSize() const;
  // The font size over the toolkit font's default size; 1 without a toolkit font.
  float RelativeSize() const;
  Vector2 EffectiveSpacing() const;

  // The printer's settings for this style, unscaled and in a region without limits. A dynamic
  // font's glyphs are fetched at the final size; a bitmap font's are scaled to it.
  MirelText::Settings ToSettings() const;

  Ref<UIFont> font;
  Ref<Font> trueTypeFont;
  int fontSize = 16;
  FontStyle fontStyle = FontStyle::Normal;
  MirelText::Alignment alignment = MirelText::Alignment::Automatic;
  bool encoding = true;  // whether markup is read
  MirelText::SymbolStyle symbolStyle = MirelText::SymbolStyle::Normal;
  int maxLineCount = 0;
  TextOverflow overflow = TextOverflow::ShrinkContent;

  TextEffect effectStyle = TextEffect::None;
  Color effectColor{0, 0, 0, 1};
  Vector2 effectDistance{1, 1};
  bool applyGradient = false;
  Color gradientTop;
  Color gradientBottom{0.7f, 0.7f, 0.7f, 1};

  int spacingX = 0;
  int spacingY = 0;
  bool useFloatSpacing = false;
  float floatSpacingX = 0;
  float floatSpacingY = 0;
};

}  // namespace skiff
