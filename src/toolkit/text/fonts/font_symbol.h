// A sequence of characters that is printed as a sprite of its font's atlas, such as an emoji.
#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/reflect/reflected.h"

namespace skiff {

class UIAtlas;

class FontSymbol : public Shared {
 public:
  const std::u32string& sequence() const { return sequence_; }
  void SetSequence(std::string_view sequence);
  std::string spriteName;

  // Takes the measures below from its sprite. False when the atlas has none of that name.
  bool Validate(const UIAtlas* atlas);

  // In the sprite's pixels, which the printer's `emojiScale` takes to the label's units. A sprite
  // lower than the text is printed enlarged to the text's height.
  int offsetX = 0;
  int offsetY = 0;
  int width = 0;
  int height = 0;
  int printWidth() const;
  int printHeight() const;
  int advance() const;
  Rect uvRect;

 private:
  std::u32string sequence_;
  int padding_right_ = 0;
};

}  // namespace skiff
