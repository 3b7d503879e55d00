// The texture that a dynamic font keeps its glyphs in, packed in shelves.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/texture.h"
#include "toolkit/text/fonts/font_face.h"

namespace skiff {

class GlyphAtlas {
 public:
  static constexpr int kFirstSide = 256;
  static constexpr int kLargestSide = 2048;

  explicit GlyphAtlas(Texture& texture);

  Texture* texture() const { return texture_; }

  // The texels that the bitmap got, with a clear border of one; none when there is no room.
  std::optional<Rect> Add(const GlyphBitmap& bitmap);
  // Doubles the sides; the glyphs keep their texels. False at the largest size.
  bool Grow();
  void Clear();

  Rect ToUv(Rect texels) const;
  // An opaque spot, for drawing lines.
  Rect SolidUv() const;

 private:
  struct Shelf {
    int y;
    int height;
    int used;
  };

  Shelf* ShelfFor(int width, int height);

  Ref<Texture> texture_;
  int side_ = kFirstSide;
  std::vector<Shelf> shelves_;
};

}  // namespace skiff
