// Glyphs drawn beforehand in one image: what a ".fnt" file in the usual text form becomes. The
// image lies beside it.
//
//   common lineHeight=32 base=26 scaleW=256 scaleH=128
//   page id=0 file="Digits.png"
//   char id=48 x=0 y=0 width=18 height=24 xoffset=1 yoffset=2 xadvance=20
#pragma once

#include <optional>
#include <unordered_map>

#include "engine/content/asset.h"
#include "engine/render/material.h"
#include "toolkit/text/fonts/glyph.h"

namespace skiff {

class BitmapFont final : public Object {
 public:
  struct Character {
    Glyph glyph;
    int advance = 0;
  };

  // The asset path of the image that the file at `path` names. Both throw `FormatError`.
  static std::string ImagePath(std::string_view path, BytesView bytes);
  explicit BitmapFont(const AssetFile& file);

  // In pixels: the height of a line, and the baseline below its top.
  int size() const { return size_; }
  int baseline() const { return baseline_; }
  Material* material() const { return material_; }

  // For one that the font lacks: its "?", or else a blank without width.
  const Character& Find(char32_t character) const;
  // The middle of its "_", for drawing lines; none when it has none.
  std::optional<Rect> SolidUv() const;

 private:
  void Dismantle() override { DestroyNow(material_); }

  int size_ = 0;
  int baseline_ = 0;
  std::unordered_map<char32_t, Character> characters_;
  Character missing_;
  Ref<Material> material_;
};

}  // namespace skiff
