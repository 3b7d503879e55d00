/*
 * Takes the lines that `LineBreaker` writes into this object, sets their indents and answers where
 * cells and carets lie. Aligning writes only `indent` and `stretch`, so it can be repeated for
 * another width without breaking the text again. The hit tests and caret queries go through
 * `CellLeft` and follow the latest alignment.
 */
#include "toolkit/text/printer/text_layout.h"

#include <algorithm>

#include "toolkit/text/printer/line_breaker.h"

namespace skiff {

using MirelText::Alignment;

TextLayout::TextLayout(std::u32string_view text, int max_lines) {
  LineBreaker(*this, text, max_lines).Run();
  settings_ = MirelText::Current();
  Align(settings_.alignment, float(settings_.rectWidth));
}

void TextLayout::Align(Alignment alignment, float width) {
  for (Line& line : lines_) {
    float spare = std::max(width - line.width, 0.0f);
    line.indent = alignment == Alignment::Center ? spare / 2 : 0;
    if (alignment == Alignment::Right) line.indent = spare;

    line.stretch = 0;
    if (alignment != Alignment::Justified || !line.wrapped) continue;
    size_t last = line.end_cell - 1;
    while (last > line.first_cell && cells_[last].character == ' ') --last;
    // Trailing spaces take no share: of 10 cells with two spaces at the end, the 7 gaps before the
    // eighth cell divide 14 spare units into 2 each.
    if (last > line.first_cell) line.stretch = spare / float(last - line.first_cell);
  }
}

Rect TextLayout::CellRect(const Line& line, size_t cell) const {
  float width = cells_[cell].advance;
  if (cell + 1 < line.end_cell) width += settings_.finalSpacingX + line.stretch;
  return {CellLeft(line, cell), line.top - line.height, width, line.height};
}

const TextLayout::Cell* TextLayout::CellAt(Vector2 point) const {
  for (const Line& line : lines_) {
    if (point.y < line.top - line.height) continue;
    for (size_t cell = line.first_cell; cell < line.end_cell; ++cell) {
      if (CellRect(line, cell).Contains(point)) return &cells_[cell];
    }
    break;
  }
  return nullptr;
}

size_t TextLayout::NearestCaret(Vector2 point) const {
  // The last line is left out of the search and so is the answer for a point below them all.
  const Line& line = *std::find_if(lines_.begin(), lines_.end() - 1, [&](const Line& candidate) {
    return point.y >= candidate.top - candidate.height;
  });
  for (size_t cell = line.first_cell; cell < line.end_cell; ++cell) {
    if (point.x < CellLeft(line, cell) + cells_[cell].advance / 2) return cells_[cell].begin;
  }
  // The end of a wrapped line is the beginning of the next, and the caret would show there.
  return line.wrapped && &line != &lines_.back() ? cells_[line.end_cell - 1].begin : line.end;
}

size_t TextLayout::LineOfCaret(size_t index) const {
  // Starting at the second line keeps the subtraction below from wrapping, even for index 0.
  auto next = std::partition_point(lines_.begin() + 1, lines_.end(),
                                   [&](const Line& line) { return line.begin <= index; });
  return size_t(next - lines_.begin()) - 1;
}

float TextLayout::CaretX(const Line& line, size_t index) const {
  if (line.first_cell == line.end_cell) return line.indent;
  for (size_t cell = line.first_cell; cell < line.end_cell; ++cell) {
    // Markup has no cell, so an index inside it gets the left edge of the next cell.
    if (cells_[cell].begin >= index) return CellLeft(line, cell);
  }
  return CellLeft(line, line.end_cell - 1) + cells_[line.end_cell - 1].advance;
}

std::u32string TextLayout::Wrapped(std::u32string_view text) const {
  std::u32string wrapped;
  for (const Line& line : lines_) {
    std::u32string_view piece = text.substr(line.begin, line.end - line.begin);
    // For a piece of spaces alone the search gives `npos`, and adding 1 makes that length 0.
    if (line.wrapped) piece = piece.substr(0, piece.find_last_not_of(' ') + 1);
    if (&line != &lines_.front()) wrapped += '\n';
    wrapped += piece;
  }
  return wrapped;
}

}  // namespace skiff
