// The text printer. Each function works with the settings in `MirelText::Current()`; markup.h has
// the markup and the functions that need no settings. Indices count characters from 0.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/text/printer/markup.h"
#include "toolkit/text/printer/print_settings.h"

namespace skiff {

class FontSymbol;
struct UIGeometry;

namespace MirelText {

// The emoji that starts at `index` and ends within the first `text_length` characters, or null.
FontSymbol* GetSymbol(std::u32string_view text, size_t index, size_t text_length);

// Appends the quads of the text, whose top-left corner is the origin. Without a buffer for them,
// emoji take their place and draw nothing.
void Print(std::string_view text, std::vector<Vector3>& verts, std::vector<Vector2>& uvs,
           std::vector<Color>& cols, UIGeometry* emoji = nullptr);

Vector2 CalculatePrintedSize(std::string_view text);
// How many characters must go from its beginning for the rest of a line to fit the region's width.
size_t CalculateOffsetToFit(std::u32string_view line);

struct WrappedText {
  std::string text;  // with a line feed at each wrap, and cut where the region ends
  bool fits = true;
};
WrappedText WrapText(std::string_view text);

struct CharacterPosition {
  size_t index = 0;
  Rect rect;
};
// The cell of each character and emoji.
std::vector<CharacterPosition> PrintExactCharacterPositions(std::string_view text);
// Each place where a caret can stand, as a point halfway up its line.
std::vector<CharacterPosition> PrintApproximateCharacterPositions(std::string_view text);

// The caret at `end`, and a highlight between that and `start`. Either buffer may be null.
void PrintCaretAndSelection(std::string_view text, size_t start, size_t end, UIGeometry* caret,
                            UIGeometry* highlight);

}  // namespace MirelText

}  // namespace skiff
