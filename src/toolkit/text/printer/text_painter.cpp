/*
 * Walks the lines and cells of a layout and appends four vertices, uvs and colours for each quad.
 * Glyphs and their rules are painted in one pass and emoji in another, since they may need
 * different textures. Effects work afterwards on the finished lists, whatever is in them. The
 * three lists have to stay the same length, because a vertex is known only by its index.
 */
#include "toolkit/text/printer/text_painter.h"

#include <algorithm>
#include <cmath>

#include "toolkit/text/fonts/bitmap_font.h"
#include "toolkit/text/fonts/font.h"
#include "toolkit/text/fonts/ui_font.h"
#include "toolkit/widgets/ui_geometry.h"

namespace skiff {
namespace {

using Cell = TextLayout::Cell;
using MirelText::Script;

// As fractions of the font size.
constexpr float kSlant = 0.2f;
constexpr float kLowering = 0.12f;
constexpr float kRaising = 0.3f;
constexpr float kRuleThickness = 0.06f;
constexpr float kUnderlineHeight = -0.14f;
constexpr float kStrikeHeight = 0.28f;

// The corners go from the lower left up and round to the lower right.
void AddQuad(QuadLists out, Rect place, Rect uv, Color bottom, Color top) {
  for (Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
    out.verts.emplace_back(place.x + corner.x * place.width, place.y + corner.y * place.height, 0);
    out.uvs.emplace_back(uv.x + corner.x * uv.width, uv.y + corner.y * uv.height);
    out.cols.push_back(corner.y > 0 ? top : bottom);
  }
}

Color Tinted(const Cell& cell, const MirelText::Settings& settings) {
  // Text that ignores the tint's colour still takes its alpha, so it fades with the rest.
  Color tint = cell.markup.ignoreColor ? Color{1, 1, 1, settings.tint.a} : settings.tint;
  return cell.color * (settings.premultiply ? MirelText::Premultiplied(tint) : tint);
}

// Pens are put on whole screen pixels, so that a glyph's texels meet them one to one.
class GlyphPainter {
 public:
  // Keeps references to the layout and its settings, so it must not outlive the layout.
  GlyphPainter(const TextLayout& layout, Vector2 origin, QuadLists out)
      : layout_(layout),
        settings_(layout.settings()),
        origin_(origin),
        out_(out),
        font_(settings_.dynamicFont),
        bitmap_(settings_.bitmapFont ? settings_.bitmapFont->bitmap() : nullptr),
        size_(float(settings_.fontSize) * settings_.fontScale) {}

  void Paint() {
    if (!font_ && !bitmap_) return;
    float ascent =
        font_ ? font_->baseline() * size_ : float(bitmap_->baseline()) * settings_.fontScale;
    for (const TextLayout::Line& line : layout_.lines()) {
      top_ = origin_.y + line.top;
      for (size_t i = line.first_cell; i < line.end_cell; ++i) {
        const Cell& cell = layout_.cells()[i];
        if (cell.is_emoji()) continue;
        Rect place = layout_.CellRect(line, i);
        Vector2 pen(origin_.x + place.x, top_ - ascent);
        PaintGlyph(cell, pen);
        // Rules don't depend on the glyph, so spaces get them too. The cell's width includes
        // spacing and stretch, which leaves no gaps in a line under justified text.
        if (cell.markup.underline) PaintRule(cell, pen, place.width, kUnderlineHeight);
        if (cell.markup.strike) PaintRule(cell, pen, place.width, kStrikeHeight);
      }
    }
  }

 private:
  float Snap(float length) const {
    // At a density of 2, a length of 3.3 is 6.6 pixels, which becomes 7 and so 3.5 units.
    return std::floor(length * settings_.pixelDensity + 0.5f) / settings_.pixelDensity;
  }

  // The glyph, and the units to one of its pixels.
  std::pair<Glyph, float> Find(const Cell& cell) {
    float scale = cell.markup.sub == Script::Normal ? 1 : TextLayout::kScriptScale;
    if (!font_) return {bitmap_->Find(cell.character).glyph, settings_.fontScale * scale};

    int wanted = ToInt(std::round(size_ * scale * settings_.pixelDensity));
    int pixels = std::clamp(wanted, 1, Font::kLargestPixelSize);
    // Within the font's range one texel covers one screen pixel. When the size was clamped, the
    // glyph is scaled instead, so that it still fills the room the layout gave it.
    float unit = pixels == wanted ? 1 / settings_.pixelDensity : size_ * scale / float(pixels);
    return {font_->RequestGlyph(cell.character, pixels, cell.markup.bold), unit};
  }

  void PaintGlyph(const Cell& cell, Vector2 pen) {
    auto [glyph, unit] = Find(cell);
    if (glyph.blank()) return;
    if (cell.markup.sub == Script::Lowered) pen.y -= kLowering * size_;
    if (cell.markup.sub == Script::Raised) pen.y += kRaising * size_;

    // Only the pen is snapped. The glyph's bounds are added afterwards in whole texels, which
    // keeps its shape.
    Rect place{Snap(pen.x) + glyph.bounds.x * unit, Snap(pen.y) + glyph.bounds.y * unit,
               glyph.bounds.width * unit, glyph.bounds.height * unit};
    size_t first = out_.verts.size();
    Add(cell, place, glyph.uv);
    // A dynamic font is asked for a bold glyph in `Find`. A bitmap font has none, so the glyph is
    // drawn again one of its pixels to the right.
    if (cell.markup.bold && !font_) {
      place.x += unit;
      Add(cell, place, glyph.uv);
    }
    if (!cell.markup.italic) return;
    float middle = pen.y + kStrikeHeight * size_;
    // `first` was taken before the glyph was added, so both copies of a bold one lean. The slant
    // turns about the strike height: a vertex 10 units above it moves right by 2, one 10 below
    // moves left by 2.
    for (Vector3& vertex : std::span(out_.verts).subspan(first)) {
      vertex.x += (vertex.y - middle) * kSlant;
    }
  }

  void PaintRule(const Cell& cell, Vector2 pen, float width, float height) {
    std::optional<Rect> uv = font_ ? font_->SolidUv() : bitmap_->SolidUv();
    if (!uv) return;
    // At least one screen pixel, or a rule under small text would vanish.
    float thickness = std::max(Snap(kRuleThickness * size_), 1 / settings_.pixelDensity);
    float left = Snap(pen.x);
    // Both ends are snapped, not the width, so the rules of neighbouring cells meet without a gap
    // or an overlap.
    Add(cell, {left, Snap(pen.y + height * size_), Snap(pen.x + width) - left, thickness}, *uv);
  }

  void Add(const Cell& cell, Rect place, Rect uv) {
    Color color = Tinted(cell, settings_);
    AddQuad(out_, place, uv, Shaded(color, place.y), Shaded(color, place.y + place.height));
  }

  Color Shaded(Color color, float y) const {
    if (!settings_.gradient || size_ <= 0) return color;
    // The gradient is measured from the top of the line, not of the glyph, so low and tall letters
    // match. With a size of 20, a vertex 5 units below the top is a quarter of the way to the
    // bottom colour.
    return color * Lerp(settings_.gradientTop, settings_.gradientBottom, (top_ - y) / size_);
  }

  const TextLayout& layout_;
  const MirelText::Settings& settings_;
  Vector2 origin_;
  QuadLists out_;
  Font* font_;
  const BitmapFont* bitmap_;
  float size_;
  float top_ = 0;
};

}  // namespace

QuadLists::QuadLists(UIGeometry& geometry)
    : QuadLists(geometry.verts, geometry.uvs, geometry.cols) {}

bool IsPremultiplied(const Material* material) {
  const Shader* shader = material ? material->shader() : nullptr;
  if (!shader) return false;
  const DrawState& state = shader->definition().state;
  return state.source == BlendFactor::One && state.destination == BlendFactor::OneMinusSrcAlpha;
}

void PaintText(const TextLayout& layout, Vector2 origin, QuadLists out) {
  const Font* font = layout.settings().dynamicFont;
  size_t start = out.verts.size();
  // A glyph that makes the font rebuild its texture voids the uvs of those before it.
  for (;;) {
    int version = font ? font->texture_version() : 0;
    GlyphPainter(layout, origin, out).Paint();
    if (!font || font->texture_version() == version) return;
    // Goes back to `start`, not to zero, since the caller may have had quads in the lists already.
    out.verts.resize(start);
    out.uvs.resize(start);
    out.cols.resize(start);
  }
}

void PaintEmoji(const TextLayout& layout, Vector2 origin, QuadLists out) {
  const MirelText::Settings& settings = layout.settings();
  for (const TextLayout::Line& line : layout.lines()) {
    for (size_t i = line.first_cell; i < line.end_cell; ++i) {
      const Cell& cell = layout.cells()[i];
      if (!cell.is_emoji()) continue;
      auto [place, uv] = layout.emoji()[cell.emoji];
      place.x += origin.x + layout.CellLeft(line, i);
      place.y += origin.y + line.top;
      Color color = Tinted(cell, settings);
      if (settings.symbolStyle != MirelText::SymbolStyle::Colored) color = {1, 1, 1, color.a};
      AddQuad(out, place, uv, color, color);
    }
  }
}

void ApplyShadow(QuadLists quads, size_t start, size_t end, Vector2 offset, Color color) {
  if (start > end || end > std::min({quads.verts.size(), quads.uvs.size(), quads.cols.size()})) {
    throw std::out_of_range("the range is not within the lists");
  }
  for (size_t i = start; i < end; ++i) {
    // Elements are read by index because the lists grow in this loop, which would void iterators.
    // The copy is taken before the original is moved and recoloured, so it keeps the plain look.
    quads.verts.push_back(quads.verts[i]);
    quads.uvs.push_back(quads.uvs[i]);
    quads.cols.push_back(quads.cols[i]);
    quads.verts[i] += Vector3(offset, 0);
    quads.cols[i] = color * Color{1, 1, 1, std::min(quads.cols[i].a, 1.0f)};
  }
}

void ApplyEffect(QuadLists quads, const TextStyle& style, bool premultiply) {
  static const Vector2 kDirections[] = {{1, -1}, {-1, 1}, {1, 1}, {-1, -1},
                                        {-1, 0}, {1, 0},  {0, 1}, {0, -1}};
  static constexpr size_t kCopies[] = {0, 1, 4, 8};  // by `TextEffect`

  Color color = premultiply ? MirelText::Premultiplied(style.effectColor) : style.effectColor;
  size_t count = quads.verts.size();
  // Each pass shades the plain quads that the pass before appended. With 4 vertices and `Outline`,
  // the passes shade 0 to 4, 4 to 8, 8 to 12 and 12 to 16, and the plain text ends up last, at 16
  // to 20.
  for (size_t copy = 0; copy < kCopies[size_t(style.effectStyle)]; ++copy) {
    ApplyShadow(quads, copy * count, (copy + 1) * count, kDirections[copy] * style.effectDistance,
                color);
  }
}

}  // namespace skiff
