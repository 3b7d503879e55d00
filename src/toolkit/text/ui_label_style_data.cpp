// A label's style as a table for the scripts, and back.

#include "engine/reflect/convert.h"
#include "toolkit/text/fonts/font.h"
#include "toolkit/text/fonts/ui_font.h"
#include "toolkit/text/ui_label.h"

namespace skiff {
namespace {

// The one list of keys, used in both directions, so a field added here is both exported and
// required on the way back. The colour is passed separately because it belongs to the widget and
// not to the style.
template <class Visit>
void ForEachKey(LabelStyle& style, Color& color, Visit visit) {
  visit("mTrueTypeFont", style.trueTypeFont);
  visit("mFont", style.font);
  visit("mFontSize", style.fontSize);
  visit("mFontStyle", style.fontStyle);
  visit("mAlignment", style.alignment);
  visit("mEncoding", style.encoding);
  visit("mMaxLineCount", style.maxLineCount);
  visit("mEffectStyle", style.effectStyle);
  visit("mEffectColor", style.effectColor);
  visit("mSymbols", style.symbolStyle);
  visit("mEffectDistance", style.effectDistance);
  visit("mOverflow", style.overflow);
  visit("mMaterial", style.material);
  visit("mApplyGradient", style.applyGradient);
  visit("mGradientTop", style.gradientTop);
  visit("mGradientBottom", style.gradientBottom);
  visit("mSpacingX", style.spacingX);
  visit("mSpacingY", style.spacingY);
  visit("mUseFloatSpacing", style.useFloatSpacing);
  visit("mFloatSpacingX", style.floatSpacingX);
  visit("mFloatSpacingY", style.floatSpacingY);
  visit("mShrinkToFit", style.shrinkToFit);
  visit("mMaxLineWidth", style.maxLineWidth);
  visit("mMaxLineHeight", style.maxLineHeight);
  visit("mLineWidth", style.lineWidth);
  visit("mMultiline", style.multiline);
  visit("mColor", color);
  visit("mTextBold", style.textBold);
}

template <class T>
constexpr bool kIsObject = false;
template <class T>
constexpr bool kIsObject<Ref<T>> = true;

// A Lua table cannot hold nil, so no font or material is false: every key is always there.
template <class T>
Value ToStyleValue(const T& field) {
  // Decided by the field's type, so that a plain bool is never taken for an absent object.
  if constexpr (kIsObject<T>) {
    if (!field) return Value::OfBool(false);
  }
  return ToValue(field);
}

template <class T>
T FromStyleValue(const Value& value) {
  // For a font or material false means null; for a bool field such as `mTextBold` it goes on to
  // FromValue as an ordinary value.
  if constexpr (kIsObject<T>) {
    if (value.is(Value::Kind::Bool) && !value.flag()) return nullptr;
  }
  return FromValue<T>(value);
}

}  // namespace

Table UILabel::GetTextStyleData() const {
  // A copy, because ForEachKey takes its fields by non-const reference and this method is const.
  LabelStyle style = style_;
  Color widget_color = color();
  Table data;
  ForEachKey(style, widget_color,
             [&](const char* key, auto& field) { data.Add(key, ToStyleValue(field)); });
  return data;
}

void UILabel::SetTextStyleData(const Table& data) {
  // The values are collected in locals and applied after the last key has been read, so a throw
  // halfway leaves the label as it was.
  LabelStyle style = style_;
  Color widget_color;
  ForEachKey(style, widget_color, [&]<class T>(const char* key, T& field) {
    const Value& value = data[key];
    if (value.is_nil())
      throw std::invalid_argument(std::string("style key \"") + key + "\" is missing");
    try {
      field = FromStyleValue<T>(value);
    } catch (const TypeError& error) {
      // The conversion error is thrown again with the key in front, as it does not know which key
      // it was reading.
      throw std::invalid_argument(std::string("style key \"") + key + "\": " + error.what());
    }
  });
  SetColor(widget_color);
  SetStyle(style);
}

}  // namespace skiff
