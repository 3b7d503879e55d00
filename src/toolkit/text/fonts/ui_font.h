// The toolkit's font: a dynamic or a bitmap font, or just the symbols of an atlas. It is a
// component of a template of its own:
//
//   {"name": "Chat", "components": [{"type": "UIFont", "dynamicFont": {"asset": "Font/Round.ttf"},
//     "defaultSize": 24, "emojiFont": {"asset": "Font/Emoji.prefab"}}]}
//   {"name": "Emoji", "components": [{"type": "UIFont", "atlas": {"asset": "Atlas/Emoji.prefab"},
//     "symbols": [{"sequence": "#1_00", "spriteName": "#1_00"}]}]}
//
// One with neither a font nor an atlas wraps the package's built-in font.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "toolkit/text/fonts/font_symbol.h"

namespace skiff {

class BitmapFont;
class Font;
class Material;

class UIFont : public Component {
 public:
  using SymbolList = std::vector<std::shared_ptr<FontSymbol>>;

  // A font with a replacement answers everything below as the last font of that chain does.
  // Throws when the chain would become a loop.
  UIFont* replacement() const { return replacement_; }
  void SetReplacement(UIFont* replacement);
  UIFont& Last() const;

  Font* dynamic_font() const;
  void SetDynamicFont(Font* font);
  bool is_dynamic() const { return dynamic_font() != nullptr; }
  BitmapFont* bitmap() const;
  void SetBitmap(BitmapFont* bitmap);

  // The font size at which its bitmap glyphs and its emoji have their own size.
  int default_size() const;
  void SetDefaultSize(int size);

  // Without one of its own: that of its dynamic font, its bitmap font or its atlas.
  Material* material() const;
  void SetMaterial(Material* material);

  UIAtlas* atlas() const;
  void SetAtlas(UIAtlas* atlas);
  const SymbolList& symbols() const { return Last().symbols_; }
  void SetSymbols(SymbolList symbols);
  void AddSymbol(std::string_view sequence, std::string sprite_name);
  // The first symbol that `text` begins with and that the atlas has a sprite for, or null.
  FontSymbol* MatchSymbol(std::u32string_view text) const;

  // The font whose symbols are the emoji of the labels that use this one. Itself is passed over.
  UIFont* emojiFont() const { return Last().emoji_font_; }
  void SetEmojiFont(UIFont* font);

  // Has the labels that use it printed anew.
  void MarkAsChanged();

 private:
  Ref<UIFont> replacement_;
  Ref<Font> dynamic_font_;
  Ref<BitmapFont> bitmap_;
  Ref<Material> material_;
  Ref<UIAtlas> atlas_;
  Ref<UIFont> emoji_font_;
  SymbolList symbols_;
  int default_size_ = 16;
};

}  // namespace skiff
