/*
 * Packs glyph bitmaps into a square alpha texture, left to right on shelves that are stacked from
 * y 0 upwards. The packing state lives apart from the texture, so places are handed out even when
 * the pixels cannot be written. When Add gives nothing, a caller can Grow or Clear and add again.
 */
#include "toolkit/text/fonts/glyph_atlas.h"

#include <algorithm>
#include <utility>

namespace skiff {
namespace {

// Glyphs of about the same height share a shelf.
constexpr int kShelfStep = 4;

}  // namespace

GlyphAtlas::GlyphAtlas(Texture& texture) : texture_(&texture) { Clear(); }

GlyphAtlas::Shelf* GlyphAtlas::ShelfFor(int width, int height) {
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height == height && shelf.used + width <= side_) return &shelf;
  }
  int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
  if (top + height > side_ || width > side_) return nullptr;
  return &shelves_.emplace_back(Shelf{top, height, 0});
}

std::optional<Rect> GlyphAtlas::Add(const GlyphBitmap& bitmap) {
  int width = bitmap.width + 2, height = bitmap.height + 2;
  Shelf* shelf = ShelfFor(width, height);
  if (!shelf) return std::nullopt;
  int x = std::exchange(shelf->used, shelf->used + width);

  // Scripts can reach the texture, and may have destroyed or replaced it.
  if (texture_ && texture_->width() == side_ && texture_->height() == side_) {
    // Bitmap rows run downwards and image rows upwards, so row 0 lands highest. The extra 1 each
    // way leaves the border clear.
    Image& image = texture_->EditRows(shelf->y, height);
    for (int row = 0; row < bitmap.height; ++row) {
      std::copy_n(bitmap.pixels + row * bitmap.pitch, bitmap.width,
                  image.row(shelf->y + bitmap.height - row) + x + 1);
    }
  }
  return Rect{float(x), float(shelf->y), float(width), float(height)};
}

bool GlyphAtlas::Grow() {
  if (side_ == kLargestSide) return false;
  // Texel places stay good, but UVs made with the old side do not and must be asked for again.
  side_ *= 2;
  if (texture_) texture_->Resize(side_, side_);
  return true;
}

void GlyphAtlas::Clear() {
  shelves_.clear();
  if (texture_) texture_->SetImage(Image(side_, side_, PixelFormat::Alpha8));

  // With a pitch of 0 both rows read these same two bytes.
  static constexpr uint8_t kOpaque[] = {255, 255};
  Add({.width = 2, .height = 2, .pitch = 0, .pixels = kOpaque});
}

Rect GlyphAtlas::ToUv(Rect texels) const {
  float side = float(side_);
  return {texels.x / side, texels.y / side, texels.width / side, texels.height / side};
}

// The block from Clear fills texels 1 and 2 both ways, so its four texels meet at (2, 2).
Rect GlyphAtlas::SolidUv() const { return ToUv({2, 2, 0, 0}); }

}  // namespace skiff
