#include "toolkit/text/fonts/font_symbol.h"

#include <algorithm>
#include <cmath>

#include "engine/base/text.h"
#include "toolkit/text/printer/print_settings.h"
#include "toolkit/widgets/ui_atlas.h"

namespace skiff {

void FontSymbol::SetSequence(std::string_view sequence) { sequence_ = DecodeUtf8(sequence); }

bool FontSymbol::Validate(const UIAtlas* atlas) {
  const UISpriteData* sprite = atlas ? atlas->GetSprite(spriteName) : nullptr;
  if (!sprite || sprite->width <= 0 || sprite->height <= 0) return false;
  offsetX = ToInt(sprite->padding.x);
  offsetY = ToInt(sprite->padding.w);
  padding_right_ = ToInt(sprite->padding.z);
  width = sprite->width;
  height = sprite->height;
  uvRect = atlas->UvRect(*sprite);
  return true;
}

// The text's size in the emoji's pixels, so that emoji keep their proportion to the text at any
// font size: a sprite made for the font's default size is drawn at its own height there.
int FontSymbol::printHeight() const {
  const MirelText::Settings& printer = MirelText::Current();
  double size = double(printer.fontSize) * printer.fontScale;
  if (printer.emojiScale > 0) size /= printer.emojiScale;
  return std::max(height, ToInt(std::nearbyint(size)));
}

int FontSymbol::printWidth() const {
  return height > 0 ? ToInt(std::nearbyint(double(width) * printHeight() / height)) : 0;
}

int FontSymbol::advance() const { return ToInt(double(offsetX) + printWidth() + padding_right_); }

}  // namespace skiff
