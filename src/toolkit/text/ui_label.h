// A widget that shows a text, with the markup of printer/markup.h. Without a font it uses the
// package's built-in one. The pivot places the text within the rectangle and, unless an alignment
// is set, aligns its lines.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "toolkit/text/printer/text_layout.h"
#include "toolkit/widgets/ui_widget.h"

namespace skiff {

class UIEmojiTexture;
class UIRoot;
struct Table;

struct LabelStyle : TextStyle {
  Ref<Material> material;  // takes the place of the font's
  bool textBold = false;
  // Spreads the characters over the label's width, by setting the horizontal spacing.
  bool adjustSpacingX = false;

  // These travel with a style snapshot and change nothing.
  bool shrinkToFit = false;
  int maxLineWidth = 0;
  int maxLineHeight = 0;
  float lineWidth = 0;
  bool multiline = true;
};

class UILabel : public UIWidget {
 public:
  using Alignment = MirelText::Alignment;
  using Overflow = TextOverflow;
  using Effect = TextEffect;

  const std::string& text() const { return text_; }
  void SetText(std::string text);

  const LabelStyle& style() const { return style_; }
  void SetStyle(const LabelStyle& style);
  // One of its fields: `label.Set(&LabelStyle::effectStyle, TextEffect::Outline)`.
  template <class T, class Style>
  void Set(T Style::*field, std::type_identity_t<T> value) {
    if (style_.*field == value) return;
    style_.*field = value;
    Restyle();
  }

  void SetFont(UIFont* font);
  void SetTrueTypeFont(Font* font);
  int font_size() const { return style_.fontSize; }
  void SetFontSize(int size) { Set(&LabelStyle::fontSize, size); }
  int spacing_x() const { return style_.spacingX; }
  int spacing_y() const { return style_.spacingY; }
  void SetSpacingX(int spacing) { Set(&LabelStyle::spacingX, spacing); }
  void SetSpacingY(int spacing) { Set(&LabelStyle::spacingY, spacing); }
  void SetAlignment(Alignment alignment) { Set(&LabelStyle::alignment, alignment); }
  void SetOverflow(Overflow overflow) { Set(&LabelStyle::overflow, overflow); }

  // The style and the colour as a table for the scripts, with false for no font or material.
  // Setting one with a missing or mistyped key throws and changes nothing.
  Table GetTextStyleData() const;
  void SetTextStyleData(const Table& data);

  // These are up to date at once, also on an inactive label.
  const TextLayout& layout();
  Vector2 printed_size() { return layout().size(); }
  // What is shown: with a line feed at each wrap, and without what found no room.
  std::string processed_text();
  // The top-left corner of the layout, in the label's space.
  Vector2 text_origin();

  // The id of the "[url=id]" link at a world point.
  std::optional<std::string> GetUrlAtPosition(Vector3 world);
  // Where a caret would go.
  size_t GetCharacterIndexAtPosition(Vector3 world);

  // Sets the printer up as for this label's text, to measure or print another.
  void UpdateMirelText();

  // Emoji are drawn by a widget on the child "[emoticon]", which is made when first needed.
  UIEmojiTexture* emoji_texture() const;
  void UpdateEmoji();
  void CleanUpEmojiTexture();

  void MarkAsChanged() override;
  // Takes the size of its text, unwrapped.
  void MakePixelPerfect() override;

  // Gives the text to show in place of `text()`.
  using Modifier = std::function<std::string(const std::string& text)>;
  const Modifier& customModifier() const { return modifier_; }
  void SetCustomModifier(Modifier modifier);

  // A style name of the scripts' own.
  std::string mTextStyle;

 protected:
  void OnLayout() override;
  void OnFill() override;
  void OnResized() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnParentChanged() override;

 private:
  // All that a layout depends on outside the label.
  struct Surroundings {
    bool operator==(const Surroundings&) const = default;

    const void* toolkit_font = nullptr;
    const void* dynamic_font = nullptr;
    const void* emoji_atlas = nullptr;
    uint64_t emoji_atlas_version = 0;
    uint64_t revision = 0;
    float pixel_density = 1;
  };

  Surroundings LookAround() const;
  bool Resizes() const;
  bool IsPinned(UIEdge low, UIEdge high) const { return anchor(low) && anchor(high); }
  Alignment EffectiveAlignment() const;
  Material* DrawnMaterial() const;
  Vector2 NudgeToPixels() const;

  void Restyle();
  void ProcessText();
  void SpreadCharacters();
  void SetUpPrinter(float scale);
  void LayOutAt(float scale);
  void ShrinkToFit();
  void ResizeToFit();

  std::string text_;
  LabelStyle style_;
  Modifier modifier_;
  Ref<UIRoot> root_;
  Ref<UIEmojiTexture> emoji_texture_;

  std::u32string shown_;
  TextLayout layout_;
  Surroundings surroundings_;
  float scale_ = 1;  // below 1 while the text is shrunk to fit
  bool stale_ = true;
  bool processing_ = false;

  // What the quads were made for.
  int texture_version_ = 0;
  Vector2 nudge_{0};
  uint32_t place_version_ = 0;
  bool moving_ = false;
};

}  // namespace skiff
