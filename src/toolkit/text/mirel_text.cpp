/*
 * Lays text out under the current settings and turns the layout into quads, sizes, wrapped text or
 * caret places. Each call that needs a layout builds its own and keeps nothing for the next, so
 * results hold just for the settings of that moment. Heights run downwards from 0 into the
 * negative.
 */
#include "toolkit/text/mirel_text.h"

#include <algorithm>
#include <utility>

#include "engine/base/text.h"
#include "toolkit/text/fonts/ui_font.h"
#include "toolkit/text/printer/text_painter.h"
#include "toolkit/widgets/ui_geometry.h"

namespace skiff::MirelText {
namespace {

constexpr float kCaretWidth = 2;

}  // namespace

FontSymbol* GetSymbol(std::u32string_view text, size_t index, size_t text_length) {
  // Cut first, so that a sequence reaching past the limit cannot match.
  text = text.substr(0, text_length);
  if (index >= text.size() || text[index] != '#') return nullptr;
  const UIFont* font = Current().emojiFont;
  return font ? font->MatchSymbol(text.substr(index)) : nullptr;
}

void Print(std::string_view text, std::vector<Vector3>& verts, std::vector<Vector2>& uvs,
           std::vector<Color>& cols, UIGeometry* emoji) {
  // Cells keep views into these characters for their links, so the string must outlive the use of
  // the layout.
  std::u32string characters = DecodeUtf8(text);
  TextLayout layout(characters);
  PaintText(layout, {0, 0}, {verts, uvs, cols});
  if (emoji) PaintEmoji(layout, {0, 0}, *emoji);
}

Vector2 CalculatePrintedSize(std::string_view text) { return TextLayout(DecodeUtf8(text)).size(); }

size_t CalculateOffsetToFit(std::u32string_view line) {
  // The width is lifted so that the line is measured unwrapped, and put back before it is
  // compared.
  int width = std::exchange(Current().regionWidth, std::numeric_limits<int>::max());
  TextLayout layout(line, 1);
  Current().regionWidth = width;

  float excess = layout.size().x - float(width);
  if (excess <= 0) return 0;
  // A line of 130 in a region of 100 has an excess of 30. With cells at 0, 12, 24 and 36, the one
  // at 36 is the first far enough along, and the 94 from there on fit.
  for (const TextLayout::Cell& cell : layout.cells()) {
    if (cell.x >= excess) return cell.begin;
  }
  return line.size();
}

WrappedText WrapText(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  TextLayout layout(characters, Current().LineLimit());
  return {EncodeUtf8(layout.Wrapped(characters)), layout.complete()};
}

std::vector<CharacterPosition> PrintExactCharacterPositions(std::string_view text) {
  TextLayout layout(DecodeUtf8(text));
  std::vector<CharacterPosition> positions;
  for (const TextLayout::Line& line : layout.lines()) {
    for (size_t cell = line.first_cell; cell < line.end_cell; ++cell) {
      positions.push_back({layout.cells()[cell].begin, layout.CellRect(line, cell)});
    }
  }
  return positions;
}

std::vector<CharacterPosition> PrintApproximateCharacterPositions(std::string_view text) {
  TextLayout layout(DecodeUtf8(text));
  std::vector<CharacterPosition> positions;
  for (const TextLayout::Line& line : layout.lines()) {
    float middle = line.top - line.height / 2;
    for (size_t cell = line.first_cell; cell < line.end_cell; ++cell) {
      positions.push_back({layout.cells()[cell].begin, {layout.CellLeft(line, cell), middle}});
    }
    // A wrapped line ends at the index where the next begins, so adding its end would list that
    // place twice.
    if (!line.wrapped) positions.push_back({line.end, {layout.CaretX(line, line.end), middle}});
  }
  return positions;
}

void PrintCaretAndSelection(std::string_view text, size_t start, size_t end, UIGeometry* caret,
                            UIGeometry* highlight) {
  TextLayout layout(DecodeUtf8(text));
  auto add = [](UIGeometry& buffer, size_t line, float left, float right) {
    float height = Current().finalLineHeight;
    buffer.AddQuad({left, -height * float(line + 1), right - left, height}, {0, 0, 1, 1}, Color());
  };

  if (caret) {
    size_t line = layout.LineOfCaret(end);
    float x = layout.CaretX(layout.lines()[line], end);
    add(*caret, line, x - kCaretWidth / 2, x + kCaretWidth / 2);
  }
  if (!highlight) return;
  // The selection may have been made backwards, with `end` before `start`.
  auto [first, last] = std::minmax(start, end);
  for (size_t line = layout.LineOfCaret(first); line <= layout.LineOfCaret(last); ++line) {
    float left = layout.CaretX(layout.lines()[line], first);
    float right = layout.CaretX(layout.lines()[line], last);
    // A line on which both ends fall on the same spot gets no quad.
    if (right > left) add(*highlight, line, left, right);
  }
}

}  // namespace skiff::MirelText
