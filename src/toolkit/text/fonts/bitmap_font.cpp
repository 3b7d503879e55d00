/*
 * Reads the text form of a bitmap font line by line into glyphs, then finds the page's image and
 * makes a material for it. The "common" line must precede the characters, since its baseline and
 * page size enter into each glyph. A missing field, a number out of range or a missing image ends
 * in `FormatError`.
 */
#include "toolkit/text/fonts/bitmap_font.h"

#include <fmt/core.h>

#include "engine/base/text.h"

namespace skiff {
namespace {

const AssetFormat kBitmapFontFormat({".fnt"}, [](const AssetFile& file) -> Object& {
  return Create<BitmapFont>(file);
});

// The value of `key=value` or `key="value"` in a line.
std::string_view Field(std::string_view line, std::string_view key) {
  // The space and the "=" make the whole key match, so that "x" does not find "xoffset".
  size_t start = line.find(fmt::format(" {}=", key));
  if (start == line.npos) throw FormatError(fmt::format("no \"{}\" in the line: {}", key, line));
  std::string_view value = line.substr(start + key.size() + 2);
  // A quoted value may contain blanks. Without a closing quote it runs to the end of the line.
  if (value.starts_with('"')) return value.substr(1, value.find('"', 1) - 1);
  return value.substr(0, value.find_first_of(" \t\r"));
}

int Number(std::string_view line, std::string_view key, int lowest = -Image::kMaxSide,
           int highest = Image::kMaxSide) {
  std::optional<int> number = ParseInt(Field(line, key));
  if (!number || *number < lowest || *number > highest) {
    throw FormatError(fmt::format("a bad \"{}\" in the line: {}", key, line));
  }
  return *number;
}

BitmapFont::Character ParseCharacter(std::string_view line, int baseline, Vector2 page) {
  Vector2 corner(Number(line, "x", 0), Number(line, "y", 0));
  Vector2 size(Number(line, "width", 0), Number(line, "height", 0));
  Vector2 offset(Number(line, "xoffset"), Number(line, "yoffset"));
  // The file measures down from the top of the line, the bounds up from the baseline: with base
  // 26, yoffset 2 and height 24 the bottom is at 0, on the baseline.
  Rect bounds{offset.x, float(baseline) - offset.y - size.y, size.x, size.y};
  // The file counts rows from the top, v from the bottom: a glyph at y 0, 24 high on a page of
  // 128, has its lower edge at v = 0.8125.
  Rect uv{corner.x / page.x, 1 - (corner.y + size.y) / page.y, size.x / page.x, size.y / page.y};
  return {{bounds, uv}, Number(line, "xadvance", 0)};
}

}  // namespace

std::string BitmapFont::ImagePath(std::string_view path, BytesView bytes) {
  std::vector<std::string> lines = Split(bytes, '\n');
  std::erase_if(lines, [](const std::string& line) { return !line.starts_with("page "); });
  if (lines.size() != 1) throw FormatError("not a bitmap font in text form with one page");
  path.remove_suffix(FileName(path).size());
  return fmt::format("{}{}", path, Field(lines[0], "file"));
}

BitmapFont::BitmapFont(const AssetFile& file) {
  Vector2 page_size{0};
  for (const std::string& line : Split(WithoutByteOrderMark(file.bytes), '\n')) {
    if (line.starts_with("common ")) {
      size_ = Number(line, "lineHeight", 1);
      baseline_ = Number(line, "base");
      page_size = {Number(line, "scaleW", 1), Number(line, "scaleH", 1)};
    } else if (line.starts_with("char ")) {
      // `lineHeight` is at least 1, so a size of 0 means that no "common" line was read. Without
      // this check the page size could be 0 in the divisions.
      if (size_ == 0) throw FormatError("no \"common\" line before the characters");
      // An id of -1 is accepted and becomes 0xFFFFFFFF, which is no Unicode character.
      characters_[Number(line, "id", -1, 0x10FFFF)] = ParseCharacter(line, baseline_, page_size);
    }
  }
  if (size_ == 0) throw FormatError("not a bitmap font in text form");
  if (characters_.contains('?')) missing_ = characters_['?'];

  std::string page = ImagePath(file.path, file.bytes);
  auto* texture = dynamic_cast<Texture*>(file.find_asset ? file.find_asset(page) : nullptr);
  if (!texture) throw FormatError(fmt::format("its image \"{}\" is missing", page));
  material_ = &Create<Material>(Shader::Find("GUI/Text Shader"));
  material_->SetMainTexture(texture);
}

const BitmapFont::Character& BitmapFont::Find(char32_t character) const {
  auto found = characters_.find(character);
  return found == characters_.end() ? missing_ : found->second;
}

std::optional<Rect> BitmapFont::SolidUv() const {
  auto found = characters_.find('_');
  if (found == characters_.end()) return std::nullopt;
  const Rect& uv = found->second.glyph.uv;
  // Without extent, so that a line of any length samples a single point.
  return Rect{uv.x + uv.width / 2, uv.y + uv.height / 2, 0, 0};
}

}  // namespace skiff
