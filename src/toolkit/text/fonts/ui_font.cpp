/*
 * Holds what a font is made of and answers for it through a chain of replacements. Getters read
 * from the last font of the chain while setters write to this one, so what is set on a replaced
 * font stays hidden until its replacement is removed. A change raises a shared revision counter.
 */
#include "toolkit/text/fonts/ui_font.h"

#include <algorithm>

#include "toolkit/text/fonts/bitmap_font.h"
#include "toolkit/text/fonts/font.h"
#include "toolkit/text/text_events.h"
#include "toolkit/widgets/ui_atlas.h"

namespace skiff {

void UIFont::SetReplacement(UIFont* replacement) {
  // Checked before the assignment, so a throw leaves the old chain in place. Null skips the loop
  // and removes the replacement.
  for (const UIFont* link = replacement; link; link = link->replacement_) {
    if (link == this) throw std::invalid_argument("a font cannot replace itself");
  }
  replacement_ = replacement;
  MarkAsChanged();
}

UIFont& UIFont::Last() const {
  auto* last = const_cast<UIFont*>(this);
  while (last->replacement_) last = last->replacement_;
  return *last;
}

Font* UIFont::dynamic_font() const {
  const UIFont& last = Last();
  if (last.dynamic_font_) return last.dynamic_font_;
  // A font with just an atlas gives null here, and so does not count as dynamic.
  return last.bitmap_ || last.atlas_ ? nullptr : Font::Default();
}

void UIFont::SetDynamicFont(Font* font) {
  dynamic_font_ = font;
  MarkAsChanged();
}

BitmapFont* UIFont::bitmap() const { return Last().bitmap_; }

void UIFont::SetBitmap(BitmapFont* bitmap) {
  bitmap_ = bitmap;
  MarkAsChanged();
}

int UIFont::default_size() const {
  // A dynamic font takes precedence when both are set.
  return bitmap() && !is_dynamic() ? bitmap()->size() : Last().default_size_;
}

void UIFont::SetDefaultSize(int size) {
  default_size_ = std::max(size, 1);
  MarkAsChanged();
}

Material* UIFont::material() const {
  if (Material* own = Last().material_) return own;
  if (Font* font = dynamic_font()) return font->material();
  if (bitmap()) return bitmap()->material();
  return atlas() ? atlas()->material() : nullptr;
}

void UIFont::SetMaterial(Material* material) {
  // A clone is given its original's, which is not to stay behind when the clone's font changes.
  material_ = nullptr;
  // With the field cleared, material() gives the inherited one. That is not stored, so it goes on
  // following the font.
  if (material != this->material()) material_ = material;
  MarkAsChanged();
}

UIAtlas* UIFont::atlas() const { return Last().atlas_; }

void UIFont::SetAtlas(UIAtlas* atlas) {
  atlas_ = atlas;
  MarkAsChanged();
}

void UIFont::SetSymbols(SymbolList symbols) {
  // MatchSymbol dereferences each entry, so nulls must not get in.
  std::erase(symbols, nullptr);
  symbols_ = std::move(symbols);
  MarkAsChanged();
}

void UIFont::AddSymbol(std::string_view sequence, std::string sprite_name) {
  auto symbol = std::make_shared<FontSymbol>();
  symbol->SetSequence(sequence);
  symbol->spriteName = std::move(sprite_name);
  symbols_.push_back(std::move(symbol));
  MarkAsChanged();
}

FontSymbol* UIFont::MatchSymbol(std::u32string_view text) const {
  for (const auto& symbol : symbols()) {
    const std::u32string& sequence = symbol->sequence();
    // List order decides: with "#1" ahead of "#1_00", the text "#1_00" matches "#1" if that has a
    // sprite. Validate also refreshes the measures that the caller reads next.
    if (!sequence.empty() && text.starts_with(sequence) && symbol->Validate(atlas())) {
      return symbol.get();
    }
  }
  return nullptr;
}

void UIFont::SetEmojiFont(UIFont* font) {
  if (font == this || font == emoji_font_) return;
  emoji_font_ = font;
  MarkAsChanged();
}

void UIFont::MarkAsChanged() { ++TextEvents().revision; }

}  // namespace skiff
