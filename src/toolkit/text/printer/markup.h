// The markup of label texts. Whatever is not one of these codes is plain text.
//
//   [RRGGBB] [RRGGBBAA] #A..#Z   push a colour (the letters are those of `ColorShortText`)
//   [-] #n                       pop it
//   [c] [/c]                     colours as written, not multiplied by the label's own
//   [b] [i] [u] [s]              bold, italic, underlined, struck through; each ends with [/b] ...
//   [sub] [sup]                  lowered, raised
//   [url=id] [/url]              a link
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace skiff::MirelText {

enum class Script : uint8_t { Normal, Lowered, Raised };

// What the codes read so far have switched on.
struct Markup {
  std::u32string_view url;  // a piece of the parsed text
  Script sub = Script::Normal;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  bool ignoreColor = false;
};

// When a code starts at `index`: applies it, moves `index` past it and gives true. `colors` is the
// colour stack, or null; its first entry is never popped.
bool ParseSymbol(std::u32string_view text, size_t& index, std::vector<Color>* colors,
                 bool premultiply, Markup& markup);

// The text without its markup. Emoji codes stay.
std::string StripSymbols(std::string_view text);

// "RRGGBB", in upper case.
std::string EncodeColor(Color color);

inline Color Premultiplied(Color color) { return color * Color{color.a, color.a, color.a, 1}; }

}  // namespace skiff::MirelText
