/*
 * `OnFill` turns the picture that a subclass supplies into one quad, or up to nine when sliced.
 * Positions and texture coordinates are cut in parallel by the same helpers, which keeps them
 * matched. The setters mark the widget as changed only when a value really differs.
 */
#include "toolkit/widgets/ui_basic_sprite.h"

#include "toolkit/ui_space.h"

namespace skiff {
namespace {

// Of a (left, bottom, right, top).
Vector2 LowSides(Vector4 sides) { return {sides.x, sides.y}; }
Vector2 HighSides(Vector4 sides) { return {sides.z, sides.w}; }
Vector2 BothSides(Vector4 sides) { return LowSides(sides) + HighSides(sides); }

Rect PartOf(Rect rect, Rect fractions) {
  return RectBetween(PointOf(rect, MinOf(fractions)), PointOf(rect, MaxOf(fractions)));
}

Rect Inset(Rect rect, Vector2 low, Vector2 high) {
  return RectBetween(MinOf(rect) + low, MaxOf(rect) - high);
}

bool HasArea(Rect rect) { return rect.width > 0 && rect.height > 0; }

// The cell in `column` and `row` of the nine that `inner` cuts `outer` into.
Rect Cell(Rect outer, Rect inner, int column, int row) {
  // Four lines per axis bound three cells: column 0 lies between the outer and inner left edges,
  // column 2 between the right ones.
  const Vector2 lines[] = {MinOf(outer), MinOf(inner), MaxOf(inner), MaxOf(outer)};
  return RectBetween({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
}

}  // namespace

void UIBasicSprite::SetType(Type type) {
  if (std::exchange(type_, type) != type) MarkAsChanged();
}

void UIBasicSprite::SetDrawRegion(Rect region) {
  // A region wholly outside the unit square is left without area, and `OnFill` then adds no quad.
  region = Intersection(region, {0, 0, 1, 1});
  if (std::exchange(draw_region_, region) != region) MarkAsChanged();
}

void UIBasicSprite::MakePixelPerfect() {
  std::optional<Picture> shown = picture();
  if (!shown) return;
  // The trimmed margin counts as part of the picture: 30 by 28 with padding (1, 2, 1, 2) gives 32
  // by 32.
  Vector2 size = shown->size + BothSides(shown->padding);
  if (size.y > 0) SetAspectRatio(size.x / size.y);
  SetDimensions(ToInt(size.x), ToInt(size.y));
}

void UIBasicSprite::OnFill() {
  std::optional<Picture> shown = picture();
  if (!shown || shown->size.x <= 0 || shown->size.y <= 0) return;
  UIGeometry& quads = AddGeometry(shown->material, shown->texture);
  Vector4 padding = glm::max(shown->padding, 0.0f);

  if (type_ == Type::Simple) {
    // The margin stretches along with the picture: 30 pixels plus a left margin of 2 in a widget
    // 64 wide give a scale of 2, so drawing starts 4 in.
    Vector2 scale = SizeOf(local_rect()) / (shown->size + BothSides(padding));
    Rect place = Inset(local_rect(), LowSides(padding) * scale, HighSides(padding) * scale);
    place = PartOf(place, draw_region_);
    // Place and texture are cut by the same fractions, so a half-full bar shows half the picture
    // and does not squash it.
    if (HasArea(place)) quads.AddQuad(place, PartOf(shown->uv, draw_region_), tint());
    return;
  }

  // Here the margin keeps its pixel size, and the region is cut before slicing, so a shortened bar
  // still has a rim at both ends.
  Rect outer = PartOf(Inset(local_rect(), LowSides(padding), HighSides(padding)), draw_region_);
  if (!HasArea(outer)) return;
  // A widget smaller than the rim squeezes it.
  Vector4 border = glm::max(shown->border, 0.0f);
  // The divisor is at least 1 to avoid dividing by zero, and the cap of 1 keeps a rim from
  // growing. Borders of 8 and 8 in a width of 8 give 0.5: two rims of 4 and no middle.
  Vector2 squeeze = glm::min(SizeOf(outer) / glm::max(BothSides(border), 1.0f), 1.0f);
  Rect inner = Inset(outer, LowSides(border) * squeeze, HighSides(border) * squeeze);
  Vector2 texel = SizeOf(shown->uv) / shown->size;
  // The borders are not squeezed in the texture, so a narrowed rim still shows its whole picture.
  Rect inner_uv = Inset(shown->uv, LowSides(border) * texel, HighSides(border) * texel);

  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      Rect place = Cell(outer, inner, column, row);
      if (HasArea(place)) quads.AddQuad(place, Cell(shown->uv, inner_uv, column, row), tint());
    }
  }
}

}  // namespace skiff
