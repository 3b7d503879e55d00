// The changes from outside after which a text has to be printed again.
#pragma once

#include <cstdint>

#include "engine/base/signal.h"
#include "engine/base/slot.h"

namespace skiff {

class Font;

struct TextChanges {
  // The font's glyphs have moved within its texture, or are gone from it.
  Signal<Font&> texture_rebuilt;
  // Moves on when a `UIFont` or the colour short codes change. That is rare, so every label
  // follows.
  uint64_t revision = 0;
};

inline TextChanges& TextEvents() { return Slot<TextChanges>(); }

}  // namespace skiff
