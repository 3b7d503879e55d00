// A character's picture in its font's texture.
#pragma once

#include "engine/base/math.h"

namespace skiff {

struct Glyph {
  bool blank() const { return bounds.width <= 0; }

  // In pixels from the pen on the baseline, y up.
  Rect bounds;
  Rect uv;
};

}  // namespace skiff
