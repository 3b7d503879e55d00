/*
 * Opens a font held in memory with FreeType. Advances and the baseline come from the file's design
 * units as fractions of the em, so they hold at any size; only `Rasterize` sets a pixel size,
 * which stays on the face between calls.
 */
#include "toolkit/text/fonts/font_face.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

namespace skiff {

// This also frees the faces opened from the library, so `face_` is not closed separately.
void FontFace::Close::operator()(FT_Library library) const { FT_Done_FreeType(library); }

FontFace::FontFace(Bytes file) : file_(std::move(file)) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start");
  library_.reset(library);

  // FreeType reads from these bytes for as long as the face lives and makes no copy, so `file_`
  // has to stay unchanged.
  auto* bytes = reinterpret_cast<const FT_Byte*>(file_.data());
  if (FT_New_Memory_Face(library, bytes, FT_Long(file_.size()), 0, &face_) != 0 ||
      !FT_IS_SCALABLE(face_) || face_->units_per_EM == 0) {
    throw FormatError("not a TrueType or OpenType font");
  }
}

float FontFace::Advance(char32_t character) const {
  FT_Fixed units = 0;
  FT_Get_Advance(face_, FT_Get_Char_Index(face_, character), FT_LOAD_NO_SCALE, &units);
  return float(units) / face_->units_per_EM;
}

// The font's own line, from descender to ascender, is centred on ours.
float FontFace::baseline() const {
  // With an em of 2000, ascender 1900 and descender -500, the line's middle is 700 units above the
  // baseline, which gives 0.5 + 0.35 = 0.85.
  return 0.5f + float(face_->ascender + face_->descender) / 2 / face_->units_per_EM;
}

GlyphBitmap FontFace::Rasterize(char32_t character, int pixel_size, bool bold) {
  if (pixel_size != pixel_size_) {
    if (FT_Set_Pixel_Sizes(face_, 0, pixel_size) != 0) return {};
    pixel_size_ = pixel_size;
  }
  // Light hinting snaps heights only, so the widths stay those that `Advance` gives.
  if (FT_Load_Char(face_, character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return {};

  FT_GlyphSlot glyph = face_->glyph;
  if (glyph->format != FT_GLYPH_FORMAT_OUTLINE) return {};
  if (bold) {
    // Outlines are in 64ths of a pixel.
    auto widening = FT_Pos(float(pixel_size) * kBoldWidening * 64);
    FT_Outline_EmboldenXY(&glyph->outline, widening, widening / 2);
  }

  // A font file can claim any extent.
  FT_BBox box;
  FT_Outline_Get_CBox(&glyph->outline, &box);
  // Four times the size each way, 5120 units at 20 pixels. Checked before rendering, which
  // allocates a bitmap of that extent.
  FT_Pos largest = 4 * 64 * FT_Pos(pixel_size);
  if (box.xMax - box.xMin > largest || box.yMax - box.yMin > largest) return {};

  if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0) return {};
  const FT_Bitmap& bitmap = glyph->bitmap;
  // The buffer belongs to the face's glyph slot, and the next glyph loaded replaces it.
  return {glyph->bitmap_left, glyph->bitmap_top, int(bitmap.width),
          int(bitmap.rows),   bitmap.pitch,      bitmap.buffer};
}

}  // namespace skiff
