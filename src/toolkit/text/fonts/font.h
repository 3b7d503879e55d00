// A dynamic font: what a ".ttf", ".ttc" or ".otf" file becomes. Glyphs are rasterised on demand, at
// the size that they have on the screen, into a texture that grows up to a bound and then starts
// afresh. Either raises `TextEvents().texture_rebuilt`.
#pragma once

#include <unordered_map>

#include "engine/render/material.h"
#include "toolkit/text/fonts/font_face.h"
#include "toolkit/text/fonts/glyph.h"
#include "toolkit/text/fonts/glyph_atlas.h"

namespace skiff {

class Font final : public Object {
 public:
  // Larger text is drawn magnified.
  static constexpr int kLargestPixelSize = 192;

  // Among the built-in resources: what a label without a font of its own is drawn in.
  static constexpr char kDefaultPath[] = "Fonts/Default";

  // The package's built-in font. When there is none, that is logged once and this gives null.
  static Font* Default();

  // Throws `FormatError`.
  explicit Font(Bytes file);

  Material* material() const { return material_; }
  Texture* texture() const { return atlas_.texture(); }

  // In whole pixels. Measuring rasterises nothing.
  int Advance(char32_t character, int size, bool bold = false) const;
  int Width(std::u32string_view text, int size) const;
  // From the top of a line, as a fraction of the size.
  float baseline() const { return face_.baseline(); }

  Glyph RequestGlyph(char32_t character, int pixel_size, bool bold);
  Rect SolidUv() const { return atlas_.SolidUv(); }
  // When this moves on, the uvs given so far are void.
  int texture_version() const { return texture_version_; }

 private:
  struct Stored {
    Rect bounds;
    Rect texels;
  };

  bool MakeRoom();
  void Dismantle() override;

  FontFace face_;
  GlyphAtlas atlas_;
  Ref<Material> material_;
  std::unordered_map<uint64_t, Stored> glyphs_;
  int texture_version_ = 0;
  int64_t next_clearing_frame_ = 0;
  bool warned_ = false;
};

}  // namespace skiff
