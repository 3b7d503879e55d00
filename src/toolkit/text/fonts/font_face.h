// The outlines of one font file, read with FreeType: measures characters and rasterises them.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/bytes.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace skiff {

// Coverage from 0 to 255, the top row first.
struct GlyphBitmap {
  int left = 0;  // from the pen
  int top = 0;   // above the baseline
  int width = 0;
  int height = 0;
  int pitch = 0;
  const uint8_t* pixels = nullptr;
};

// A character that the font lacks is measured and drawn as the font's own "missing" sign.
class FontFace {
 public:
  // Of a collection, the first font is taken. Throws `FormatError`.
  explicit FontFace(Bytes file);

  // Both as fractions of the font size. The baseline is measured down from the top of a line that
  // is as high as the font size.
  float Advance(char32_t character) const;
  float baseline() const;

  // Good until the next call. Empty for a blank, and for a damaged outline.
  GlyphBitmap Rasterize(char32_t character, int pixel_size, bool bold);

 private:
  struct Close {
    void operator()(FT_LibraryRec_* library) const;
  };

  Bytes file_;
  std::unique_ptr<FT_LibraryRec_, Close> library_;
  FT_FaceRec_* face_ = nullptr;  // goes with the library
  int pixel_size_ = 0;
};

// How much wider a bold character is, as a fraction of the font size.
inline constexpr float kBoldWidening = 1.0f / 24;

}  // namespace skiff
