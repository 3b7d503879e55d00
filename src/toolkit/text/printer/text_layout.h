// A text broken into lines, with a place for each character and emoji. Measuring, printing, hit
// tests and the caret all read this one result, which takes time linear in the text to make.
//
// The origin is the top-left corner and y runs up. Indices count characters, markup included.
#pragma once

#include <optional>
#include <span>

#include "toolkit/text/printer/markup.h"
#include "toolkit/text/printer/print_settings.h"

namespace skiff {

class TextLayout {
 public:
  // No text is laid out beyond this many characters and emoji.
  static constexpr size_t kMaxCells = 100'000;
  static constexpr float kScriptScale = 0.75f;

  struct Cell {
    bool is_emoji() const { return emoji >= 0; }

    size_t begin = 0;
    size_t end = 0;
    char32_t character = 0;
    int emoji = -1;  // in `emoji()`
    float x = 0;     // within its line, before that is aligned
    float advance = 0;
    Color color;
    MirelText::Markup markup;
  };

  struct Emoji {
    Rect bounds;  // from the pen at the top of the line
    Rect uv;
  };

  struct Line {
    size_t first_cell = 0;
    size_t end_cell = 0;
    // Its characters, less the line feed.
    size_t begin = 0;
    size_t end = 0;
    bool wrapped = false;  // else a line feed or the end of the text follows
    float width = 0;
    float top = 0;
    float height = 0;
    float indent = 0;
    float stretch = 0;  // added after each cell of a justified line
  };

  TextLayout() = default;
  // With `MirelText::Current()`. The links of the cells point into `text`.
  explicit TextLayout(std::u32string_view text, int max_lines = MirelText::kUnlimited);

  void Align(MirelText::Alignment alignment, float width);

  const MirelText::Settings& settings() const { return settings_; }
  std::span<const Line> lines() const { return lines_; }
  std::span<const Cell> cells() const { return cells_; }
  std::span<const Emoji> emoji() const { return emoji_; }
  // The widest line, and the sum of the lines' heights.
  Vector2 size() const { return size_; }
  // False when some of the text found no room.
  bool complete() const { return complete_; }
  // Whether a word was too long for any line.
  bool split_word() const { return split_word_; }

  float CellLeft(const Line& line, size_t cell) const {
    return line.indent + cells_[cell].x + line.stretch * float(cell - line.first_cell);
  }
  // From its pen to the next one's, over the height of the line.
  Rect CellRect(const Line& line, size_t cell) const;
  const Cell* CellAt(Vector2 point) const;

  // A caret stands before the character of its index.
  size_t NearestCaret(Vector2 point) const;
  size_t LineOfCaret(size_t index) const;
  float CaretX(const Line& line, size_t index) const;

  // The text that found room, with a line feed where each line was wrapped.
  std::u32string Wrapped(std::u32string_view text) const;

 private:
  friend class LineBreaker;

  MirelText::Settings settings_;
  std::vector<Cell> cells_;
  std::vector<Emoji> emoji_;
  std::vector<Line> lines_ = {Line()};  // never empty
  Vector2 size_{0};
  bool complete_ = true;
  bool split_word_ = false;
};

}  // namespace skiff
