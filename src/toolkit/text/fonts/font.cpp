/*
 * Measures text from the face alone, and rasterises a glyph at its first request for a given
 * character, size and weight. When the texture is full it grows or, failing that, is cleared.
 * Either makes earlier uvs void, so the version rises and the event tells users to ask again; that
 * is why `glyphs_` keeps texels and each request converts them.
 */
#include "toolkit/text/fonts/font.h"

#include <cmath>
#include <utility>

#include "engine/content/asset.h"
#include "engine/game_time.h"
#include "toolkit/text/text_events.h"

namespace skiff {
namespace {

const AssetFormat kFontFormat({".ttf", ".ttc", ".otf"}, [](const AssetFile& file) -> Object& {
  return Create<Font>(Bytes(file.bytes));
});

struct DefaultFont {
  Ref<Font> font;
  bool missing = false;
};

}  // namespace

Font* Font::Default() {
  auto& state = Slot<DefaultFont>();
  if (state.font || state.missing) return state.font;
  state.font = Resources::Load<Font>(kDefaultPath);
  state.missing = !state.font;
  if (state.missing)
    Log::Warning("The package has no font \"Fonts/Default\": texts need their own");
  return state.font;
}

Font::Font(Bytes file)
    : face_(std::move(file)),
      atlas_(Create<Texture>()),
      material_(&Create<Material>(Shader::Find("GUI/Text Shader"))) {
  material_->SetMainTexture(atlas_.texture());
}

void Font::Dismantle() {
  DestroyNow(material_);
  DestroyNow(atlas_.texture());
}

int Font::Advance(char32_t character, int size, bool bold) const {
  float advance = face_.Advance(character);
  // Characters without an advance, such as combining marks, must not gain one.
  if (bold && advance > 0) advance += kBoldWidening;
  return ToInt(std::round(advance * float(size)));
}

int Font::Width(std::u32string_view text, int size) const {
  double width = 0;
  // Adds rounded advances, so that the sum agrees with characters placed one by one: two of 10.4
  // pixels make 20, not 21.
  for (char32_t character : text) width += Advance(character, size);
  return ToInt(width);
}

Glyph Font::RequestGlyph(char32_t character, int pixel_size, bool bold) {
  // The character takes the upper 32 bits, the size those from bit 1 and bold bit 0: a bold "A" at
  // 20 pixels has 65 above and 41 below.
  uint64_t key = uint64_t(character) << 32 | uint64_t(pixel_size) << 1 | bold;
  auto found = glyphs_.find(key);
  if (found == glyphs_.end()) {
    // Stays empty for a blank or a failed glyph, and is stored all the same, so that it is not
    // rasterised at each request.
    Stored glyph;
    GlyphBitmap bitmap = face_.Rasterize(character, pixel_size, bold);
    if (bitmap.width > 0 && bitmap.height > 0) {
      std::optional<Rect> texels;
      while (!(texels = atlas_.Add(bitmap))) {
        // This may empty `glyphs_` and void `found`, which is set anew below.
        if (!MakeRoom()) return {};
      }
      glyph.texels = *texels;
      glyph.bounds = {float(bitmap.left - 1), float(bitmap.top - bitmap.height - 1), texels->width,
                      texels->height};
    }
    found = glyphs_.emplace(key, glyph).first;
  }
  return {found->second.bounds, atlas_.ToUv(found->second.texels)};
}

bool Font::MakeRoom() {
  if (!atlas_.Grow()) {
    // Full again while the texts are still being printed anew: they cannot all be had, and clearing
    // once more would have them printed in every frame.
    if (Time::Frame() < next_clearing_frame_) {
      if (!std::exchange(warned_, true)) {
        Log::Warning("Font \"" + name() + "\": more glyphs are shown than its texture holds");
      }
      return false;
    }
    // After a clearing in frame 10, another is refused in frames 10 and 11 and possible from 12.
    next_clearing_frame_ = Time::Frame() + 2;
    glyphs_.clear();
    atlas_.Clear();
  }
  // Raised before the event, so that listeners already see the new version.
  ++texture_version_;
  TextEvents().texture_rebuilt(*this);
  return true;
}

}  // namespace skiff
