/*
 * Turns a label's text and style into a layout, and the layout into quads. The setters end in
 * Restyle, which makes the layout stale; layout() runs ProcessText when it is stale or when
 * something outside the label has changed, and OnFill paints the result. The printer settings are
 * shared between labels, so they are set up anew before each use. Methods that read layout_
 * directly first call layout() or text_origin(), which bring it up to date.
 */
#include "toolkit/text/ui_label.h"

#include <algorithm>
#include <cmath>

#include "engine/base/text.h"
#include "engine/host/host.h"
#include "toolkit/layout/ui_layout_pass.h"
#include "toolkit/layout/ui_root.h"
#include "toolkit/text/emoji/ui_emoji_texture.h"
#include "toolkit/text/fonts/font.h"
#include "toolkit/text/fonts/ui_font.h"
#include "toolkit/text/printer/text_painter.h"
#include "toolkit/text/text_events.h"
#include "toolkit/widgets/ui_atlas.h"

namespace skiff {

using MirelText::kUnlimited;

void UILabel::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Restyle();
}

void UILabel::SetStyle(const LabelStyle& style) {
  style_ = style;
  Restyle();
}

void UILabel::SetFont(UIFont* font) {
  style_.SetFont(font);
  Restyle();
}

void UILabel::SetTrueTypeFont(Font* font) {
  style_.SetTrueTypeFont(font);
  Restyle();
}

void UILabel::SetCustomModifier(Modifier modifier) {
  modifier_ = std::move(modifier);
  Restyle();
}

// A change to the widget also makes the layout stale. Where new quads are enough, as in OnLayout,
// the base method is called instead, which keeps the layout.
void UILabel::MarkAsChanged() {
  UIWidget::MarkAsChanged();
  stale_ = true;
}

// A label that takes its size from its text does so at once, for whatever is placed by that size.
void UILabel::Restyle() {
  MarkAsChanged();
  if (active() && Resizes()) ProcessText();
}

bool UILabel::Resizes() const {
  return style_.overflow == Overflow::ResizeFreely || style_.overflow == Overflow::ResizeHeight;
}

const TextLayout& UILabel::layout() {
  // The comparison catches what no setter reports, such as a new atlas version or another pixel
  // density.
  if (stale_ || LookAround() != surroundings_) ProcessText();
  return layout_;
}

std::string UILabel::processed_text() {
  const TextLayout& lines = layout();
  return EncodeUtf8(lines.Wrapped(shown_));
}

// An empty text counts as one line high, so a caret still has a place. With a pivot offset of
// (0.5, 0.5), a width of 200 and a text 40 high, the origin is (-100, 20).
Vector2 UILabel::text_origin() {
  float text_height = std::max(layout().size().y, layout_.settings().finalLineHeight);
  return {-pivot_offset().x * float(width()), (1 - pivot_offset().y) * text_height};
}

std::optional<std::string> UILabel::GetUrlAtPosition(Vector3 world) {
  Vector2 point = Vector2(transform().InverseTransformPoint(world)) - text_origin();
  const TextLayout::Cell* cell = layout_.CellAt(point);
  if (!cell || cell->markup.url.empty()) return std::nullopt;
  return EncodeUtf8(cell->markup.url);
}

size_t UILabel::GetCharacterIndexAtPosition(Vector3 world) {
  Vector2 point = Vector2(transform().InverseTransformPoint(world)) - text_origin();
  return layout_.NearestCaret(point);
}

UILabel::Surroundings UILabel::LookAround() const {
  const UIFont* emoji_font = style_.font ? style_.font->emojiFont() : nullptr;
  const UIAtlas* atlas = emoji_font ? emoji_font->atlas() : nullptr;
  // An adjustment of 2 gives a density of 0.5. Without a root, or with an adjustment that is not
  // positive, the density is 1.
  float pixel_size = root_ ? root_->pixel_size_adjustment() : 1;
  return {.toolkit_font = style_.font.get(),
          .dynamic_font = style_.DynamicFont(),
          .emoji_atlas = atlas,
          .emoji_atlas_version = atlas ? atlas->version() : 0,
          .revision = TextEvents().revision,
          .pixel_density = pixel_size > 0 ? 1 / pixel_size : 1};
}

UILabel::Alignment UILabel::EffectiveAlignment() const {
  if (style_.alignment != Alignment::Automatic) return style_.alignment;
  // Only exactly 0 or 1 counts as an edge; an offset of 0.25 centres the lines.
  if (pivot_offset().x == 0) return Alignment::Left;
  return pivot_offset().x == 1 ? Alignment::Right : Alignment::Center;
}

Material* UILabel::DrawnMaterial() const {
  if (style_.material) return style_.material;
  if (style_.font) return style_.font->material();
  const Font* font = style_.DynamicFont();
  return font ? font->material() : nullptr;
}

void UILabel::UpdateMirelText() {
  // Called for its effect: scale_ and the surroundings must belong to the current text before the
  // printer is set up from them.
  layout();
  SetUpPrinter(scale_);
}

void UILabel::SetUpPrinter(float scale) {
  MirelText::Settings& printer = MirelText::Current() = style_.ToSettings();
  printer.fontScale *= scale;
  printer.emojiScale *= scale;
  printer.pixelDensity = surroundings_.pixel_density;
  printer.textBold = style_.textBold;
  printer.tint = tint();
  printer.premultiply = IsPremultiplied(DrawnMaterial());
  printer.alignment = EffectiveAlignment();
  printer.rectWidth = width();

  // An unlimited region keeps lines from wrapping. Spread characters need that even between two
  // anchors, since their spacing is what fits them to the width.
  bool widens = style_.overflow == Overflow::ResizeFreely &&
                (style_.adjustSpacingX || !IsPinned(UIEdge::Left, UIEdge::Right));
  printer.regionWidth = widens ? kUnlimited : width();
  printer.regionHeight = Resizes() ? kUnlimited : height();
  printer.Update();
}

void UILabel::ProcessText() {
  // ResizeToFit changes the dimensions, and OnResized leads back here through Restyle; the flag
  // ends that circle.
  if (std::exchange(processing_, true)) return;
  std::string modified;
  // The modifier runs from a copy, so it may replace modifier_ meanwhile. An empty result counts
  // as none, and the label's own text is shown.
  if (Modifier modify = modifier_) Guarded([&] { modified = modify(text_); });
  shown_ = DecodeUtf8(modified.empty() ? text_ : modified);
  surroundings_ = LookAround();

  if (style_.adjustSpacingX) SpreadCharacters();
  LayOutAt(1);
  if (style_.overflow == Overflow::ShrinkContent) ShrinkToFit();
  // Spread text has to fill the width that the label already has, so the label must not take its
  // size from that text.
  if (Resizes() && !style_.adjustSpacingX) ResizeToFit();
  MirelText::Current().ClearFonts();

  MarkAsChanged();
  // MarkAsChanged sets stale_, so the flag is cleared after it; in the other order each call of
  // layout() would process the text again.
  stale_ = processing_ = false;
  UpdateEmoji();
}

// Writes to style_ directly, as Set would restyle in the middle of processing. A text that
// measures 170 in a width of 200 with 11 characters has 30 to spare over 10 gaps, so the spacing
// is 3. One that measures 225 gets -2.5 rounded down to -3, which still fits.
void UILabel::SpreadCharacters() {
  style_.overflow = Overflow::ResizeFreely;
  const Font* font = style_.DynamicFont();
  if (!font) return;
  double spare = double(width()) - font->Width(shown_, style_.FinalFontSize());
  int spacing = shown_.size() < 2 ? 0 : ToInt(std::floor(spare / double(shown_.size() - 1)));
  if (style_.useFloatSpacing) {
    style_.floatSpacingX = float(spacing);
  } else {
    style_.spacingX = spacing;
  }
}

void UILabel::LayOutAt(float scale) {
  scale_ = scale;
  SetUpPrinter(scale);
  layout_ = TextLayout(shown_, MirelText::Current().LineLimit());
}

// Finds the largest whole font size that fits. Down to half the size, it also keeps words whole.
void UILabel::ShrinkToFit() {
  auto fits = [&] {
    Vector2 excess = layout_.size() - Vector2(width(), height());
    return layout_.complete() && excess.x <= 0.5f && excess.y <= 0.5f &&
           (!layout_.split_word() || scale_ <= 0.5f);
  };
  int full = style_.FinalFontSize();
  if (full <= 1 || fits()) return;

  // A binary search in which `too_large` is known not to fit, while 1 is accepted untested. If the
  // full size is 24 and 15 is the largest that fits, it tries 12, 18, 15 and 16.
  int fitting = 1, too_large = full;
  while (too_large - fitting > 1) {
    int size = (fitting + too_large) / 2;
    LayOutAt(float(size) / float(full));
    (fits() ? fitting : too_large) = size;
  }
  // The last size tried may have been one that did not fit, so the text is laid out once more.
  LayOutAt(float(fitting) / float(full));
}

// An axis that is anchored at both ends keeps the size that the anchors give it.
void UILabel::ResizeToFit() {
  Vector2 size = glm::ceil(layout_.size());
  bool widens = layout_.settings().regionWidth == kUnlimited;
  bool grows = !IsPinned(UIEdge::Bottom, UIEdge::Top);
  float text_height = std::max(size.y, std::ceil(layout_.settings().finalLineHeight));
  SetDimensions(widens ? ToInt(size.x) : width(), grows ? ToInt(text_height) : height());
  // The lines were aligned to the width from before the resize, so they are aligned again to the
  // new one.
  layout_.Align(EffectiveAlignment(), float(width()));
}

void UILabel::MakePixelPerfect() {
  if (processing_) return;
  // The style is changed without Set, so that nothing is processed until the call below.
  // SetOverflow then restores the old mode, and restyles if that was a different one.
  Overflow overflow = std::exchange(style_.overflow, Overflow::ResizeFreely);
  ProcessText();
  SetOverflow(overflow);
}

UIEmojiTexture* UILabel::emoji_texture() const { return emoji_texture_; }

void UILabel::UpdateEmoji() {
  const UIFont* font = style_.font;
  bool needed = active() && !dying() && style_.encoding && font && font->is_dynamic() &&
                font->emojiFont() && shown_.find('#') != shown_.npos;
  if (!needed) return CleanUpEmojiTexture();
  if (!emoji_texture_) emoji_texture_ = &UIEmojiTexture::Under(*this);
  emoji_texture_->Show(*this, *font->emojiFont());
}

void UILabel::CleanUpEmojiTexture() {
  // The widget is kept, only disabled, so that a later text with emoji need not make another.
  if (emoji_texture_) emoji_texture_->SetEnabled(false);
}

void UILabel::OnLayout() {
  const Font* font = layout().settings().dynamicFont;
  // A rebuilt font texture puts glyphs in other places, so the quads need new coordinates while
  // the layout still holds.
  if (font && font->texture_version() != texture_version_) UIWidget::MarkAsChanged();

  // A label on the move keeps its quads; one that has come to rest is put back on the pixels.
  bool moving = std::exchange(place_version_, transform().version()) != transform().version();
  // True for a single pass: if the label moves in one pass and rests in the next two, only the
  // first of those two counts as the stop.
  bool stopped = std::exchange(moving_, moving) && !moving;
  if (stopped && glm::distance(NudgeToPixels(), nudge_) > 0.05f) UIWidget::MarkAsChanged();
}

// What takes the label's origin to the nearest corner of a screen pixel.
Vector2 UILabel::NudgeToPixels() const {
  if (!root_) return {0, 0};
  const Screen& screen = Host::Current().screen;
  Vector2 in_root(root_->transform().InverseTransformPoint(transform().position()));
  Vector2 pixel =
      in_root * surroundings_.pixel_density + Vector2(screen.width, screen.height) / 2.0f;
  // Rounds to the nearest pixel, with halves and values just below them going up: 100.3 gives
  // -0.3, and 100.5 gives +0.5. The division turns pixels back into the root's units.
  return (glm::floor(pixel + 0.51f) - pixel) / surroundings_.pixel_density;
}

void UILabel::OnFill() {
  Vector2 origin = text_origin();
  const Font* font = layout_.settings().dynamicFont;
  nudge_ = NudgeToPixels();
  // Noted before PaintText, so that the check at the end notices a rebuild that happens during the
  // painting.
  texture_version_ = font ? font->texture_version() : 0;
  Material* material = DrawnMaterial();
  if (material && !layout_.cells().empty()) {
    // Whatever the material, a dynamic font's glyphs are in that font's texture.
    UIGeometry& geometry = AddGeometry(material, font ? font->texture() : nullptr);
    geometry.premultiplied = layout_.settings().premultiply;
    PaintText(layout_, origin, geometry);
    for (Vector3& vertex : geometry.verts) vertex += Vector3(nudge_, 0);
    ApplyEffect(geometry, style_, geometry.premultiplied);
  }
  // The labels that had their turn before a rebuild of the texture need another.
  if (font && font->texture_version() != texture_version_) UILayoutPass::Instance().Repeat();
}

void UILabel::OnResized() { Restyle(); }

void UILabel::OnEnable() {
  UIWidget::OnEnable();
  // The root must be known before Restyle, which may process the text at once and takes the pixel
  // density from it.
  root_ = object().GetComponentInParents<UIRoot>();
  Restyle();
}

void UILabel::OnParentChanged() {
  UIWidget::OnParentChanged();
  // No restyle is needed here: if the new root has another pixel density, layout() notices the
  // difference.
  root_ = object().GetComponentInParents<UIRoot>();
}

void UILabel::OnDisable() {
  UIWidget::OnDisable();
  CleanUpEmojiTexture();
}

void UILabel::OnDestroy() {
  UIWidget::OnDestroy();
  modifier_ = nullptr;
}

}  // namespace skiff
