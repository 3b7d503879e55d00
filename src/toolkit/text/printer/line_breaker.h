// Fills a `TextLayout` in one pass over the text. Lines break after blanks and hyphens, and between
// Chinese characters and emoji, though never before a closing mark or after an opening one.
#pragma once

#include "toolkit/text/printer/text_layout.h"

namespace skiff {

class LineBreaker {
 public:
  LineBreaker(TextLayout& layout, std::u32string_view text, int max_lines);

  void Run();

 private:
  using Cell = TextLayout::Cell;

  Cell ReadCell(size_t index);
  float Advance(const Cell& cell) const;
  // These give false when the layout ends here.
  bool Place(Cell cell);
  bool Wrap(const Cell& next);
  bool StartLine(size_t begin);

  bool Overflows(const Cell& cell) const;
  bool OnLastLine() const { return layout_.lines_.size() >= max_lines_; }
  void CloseLine(size_t end_cell, size_t end, bool wrapped);

  TextLayout& layout_;
  MirelText::Settings& settings_;
  std::u32string_view text_;
  size_t max_lines_;

  std::vector<Color> colors_ = {Color()};
  MirelText::Markup markup_;
  float pen_ = 0;
  size_t last_break_ = 0;  // the last cell that a line may begin with
};

}  // namespace skiff
