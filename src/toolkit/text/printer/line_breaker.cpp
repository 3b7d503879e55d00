/*
 * Walks the text once, and at each step takes a markup code, ends a line, skips an invisible
 * character or places a cell. A cell that overflows makes Place call Wrap, which closes the line
 * at the last possible break and carries the cells after it to a new one. The layout must come
 * with its first line open, since the code works on the last line from the start. A line has to be
 * closed before the next is started, which takes its place from it.
 */
#include "toolkit/text/printer/line_breaker.h"

#include <algorithm>
#include <cmath>

#include "toolkit/text/fonts/bitmap_font.h"
#include "toolkit/text/fonts/font.h"
#include "toolkit/text/fonts/ui_font.h"
#include "toolkit/text/mirel_text.h"

namespace skiff {
namespace {

using Cell = TextLayout::Cell;

constexpr std::u32string_view kClosingMarks = U",.!?:;)]}%，。、！？：；）］｝》〉」』】〕”’…～％";
constexpr std::u32string_view kOpeningMarks = U"([{（［｛《〈「『【〔“‘";

// Control characters, zero-width marks and variation selectors.
bool IsInvisible(char32_t c) {
  return (c < ' ' && c != '\t') || (c >= 0x7F && c < 0xA0) || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

// An emoji, or a character of a script that is written without blanks.
bool StandsAlone(const Cell& cell) {
  char32_t c = cell.character;
  return cell.is_emoji() || (c >= 0x2E80 && c < 0xA000) || (c >= 0xF900 && c < 0xFB00) ||
         (c >= 0xFF00 && c < 0xFFF0) || c >= 0x1F000;
}

// The order of the tests matters. A blank stays with the line before it, even after another blank,
// and the closing and opening marks count just where one side stands alone.
bool MayBreakBetween(const Cell& before, const Cell& after) {
  if (after.character == ' ') return false;
  if (before.character == ' ') return true;
  // Digits and most ASCII punctuation sort no higher than '9', so "3-4" stays whole while
  // "well-known" may break after its hyphen.
  if (before.character == '-' && after.character > '9') return true;
  return (StandsAlone(before) || StandsAlone(after)) &&
         kClosingMarks.find(after.character) == kClosingMarks.npos &&
         kOpeningMarks.find(before.character) == kOpeningMarks.npos;
}

}  // namespace

// A limit of 0 becomes one line. A negative one turns into a huge size_t and is cut to kMaxCells.
LineBreaker::LineBreaker(TextLayout& layout, std::u32string_view text, int max_lines)
    : layout_(layout),
      settings_(MirelText::Current()),
      text_(text),
      max_lines_(std::clamp<size_t>(max_lines, 1, TextLayout::kMaxCells)) {}

void LineBreaker::Run() {
  // CloseLine can only raise this, so the value of an earlier text has to go.
  settings_.maxEmojiHeight = 0;
  layout_.cells_.reserve(std::min(text_.size(), TextLayout::kMaxCells));

  bool room = true;
  for (size_t index = 0; room && index < text_.size();) {
    // ParseSymbol moves the index itself. When it fails the index is unchanged, and the same
    // character is read as text or as the start of an emoji.
    if (settings_.encoding &&
        MirelText::ParseSymbol(text_, index, &colors_, settings_.premultiply, markup_)) {
      continue;
    }
    if (text_[index] == '\n') {
      CloseLine(layout_.cells_.size(), index, false);
      room = StartLine(++index);
    } else if (IsInvisible(text_[index])) {
      ++index;
    } else {
      Cell cell = ReadCell(index);
      index = cell.end;
      room = Place(cell);
    }
  }
  // Whatever clears `room` has closed its line already, so just a line that is still open is
  // closed here.
  if (room && !text_.empty()) CloseLine(layout_.cells_.size(), text_.size(), false);
  layout_.complete_ = room;
}

Cell LineBreaker::ReadCell(size_t index) {
  Cell cell{.begin = index, .end = index + 1, .color = colors_.back(), .markup = markup_};
  cell.character = text_[index] == '\t' ? ' ' : text_[index];
  FontStyle style = settings_.fontStyle;
  // Styles are added to the markup, so [/b] does not end a bold that comes from the settings.
  cell.markup.bold |=
      settings_.textBold || style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
  cell.markup.italic |= style == FontStyle::Italic || style == FontStyle::BoldAndItalic;

  const FontSymbol* symbol =
      settings_.useSymbols ? MirelText::GetSymbol(text_, index, text_.size()) : nullptr;
  if (!symbol) {
    cell.advance = Advance(cell);
    return cell;
  }
  Vector2 size = Vector2(symbol->printWidth(), symbol->printHeight()) * settings_.emojiScale;
  Vector2 offset = Vector2(symbol->offsetX, symbol->offsetY) * settings_.fontScale;
  cell.end = index + symbol->sequence().size();
  cell.advance = float(symbol->advance()) * settings_.emojiScale;
  cell.emoji = int(layout_.emoji_.size());
  // The y is the lower edge: an offset of 2 and a height of 20 give -22. The entry stays even if
  // Place then refuses the cell.
  layout_.emoji_.push_back({{offset.x, -offset.y - size.y, size.x, size.y}, symbol->uvRect});
  return cell;
}

float LineBreaker::Advance(const Cell& cell) const {
  int advance = 0;
  if (const Font* font = settings_.dynamicFont) {
    advance = font->Advance(cell.character, settings_.fontSize, cell.markup.bold);
  } else if (settings_.bitmapFont && settings_.bitmapFont->bitmap()) {
    // Bold adds one unit here, as a bool counts as 1. With neither kind of font the advance stays
    // 0.
    advance = settings_.bitmapFont->bitmap()->Find(cell.character).advance + cell.markup.bold;
  }
  bool small = cell.markup.sub != MirelText::Script::Normal;
  return float(advance) * settings_.fontScale * (small ? TextLayout::kScriptScale : 1);
}

// Blanks hang over the edge.
bool LineBreaker::Overflows(const Cell& cell) const {
  // The sum is rounded, so in a region of 100 a cell that ends at 100.4 fits and one that ends at
  // 100.6 does not.
  return cell.character != ' ' &&
         std::nearbyint(pen_ + cell.advance) > float(settings_.regionWidth);
}

bool LineBreaker::Place(Cell cell) {
  std::vector<Cell>& cells = layout_.cells_;
  auto line_is_empty = [&] { return cells.size() == layout_.lines_.back().first_cell; };

  // Noted before wrapping, so that the line can also break right before this cell, whose index
  // will be cells.size().
  if (!line_is_empty() && MayBreakBetween(cells.back(), cell)) last_break_ = cells.size();
  // This takes two turns at most. If the word carried down still leaves no room, the second turn
  // finds no break on the new line, moves nothing and leaves it empty.
  while (Overflows(cell) && !line_is_empty()) {
    if (!Wrap(cell)) return false;
  }
  // A character too wide for an empty line is placed all the same, so the text moves on. An emoji
  // that wide ends the layout, as does the limit on cells.
  if ((cell.is_emoji() && Overflows(cell)) || cells.size() == TextLayout::kMaxCells) {
    CloseLine(cells.size(), cell.begin, false);
    return false;
  }
  cell.x = pen_;
  pen_ += cell.advance + settings_.finalSpacingX;
  cells.push_back(cell);
  return true;
}

bool LineBreaker::Wrap(const Cell& next) {
  std::vector<Cell>& cells = layout_.cells_;
  // The last line takes all that fits, since the rest of the word would not be shown anyway.
  bool within_word = last_break_ <= layout_.lines_.back().first_cell || OnLastLine();
  layout_.split_word_ |= within_word;
  // In "ab cd" with no room for "d", the last break is cell 3. The first line keeps cells 0 to 2,
  // "c" moves to x 0 and "d" follows it. On the last line nothing is moved, so no cell is left
  // without a line when StartLine refuses.
  size_t moved = within_word ? cells.size() : last_break_;
  size_t begin = moved < cells.size() ? cells[moved].begin : next.begin;
  CloseLine(moved, begin, true);
  if (!StartLine(begin)) return false;

  for (size_t i = moved; i < cells.size(); ++i) {
    cells[i].x = pen_;
    pen_ += cells[i].advance + settings_.finalSpacingX;
  }
  return true;
}

bool LineBreaker::StartLine(size_t begin) {
  if (OnLastLine()) return false;
  const TextLayout::Line& before = layout_.lines_.back();
  // Needs the end cell and the height that CloseLine has just set.
  layout_.lines_.push_back(
      {.first_cell = before.end_cell, .begin = begin, .top = before.top - before.height});
  pen_ = 0;
  return true;
}

void LineBreaker::CloseLine(size_t end_cell, size_t end, bool wrapped) {
  TextLayout::Line& line = layout_.lines_.back();
  line.end_cell = end_cell;
  line.end = end;
  line.wrapped = wrapped;
  for (size_t i = line.first_cell; i < end_cell; ++i) {
    const Cell& cell = layout_.cells_[i];
    float right = cell.x + cell.advance;
    // Blanks that hang do not count towards the width, while blanks inside a line are covered by
    // the cell after them.
    bool hangs = cell.character == ' ' && (wrapped || right > float(settings_.regionWidth));
    if (!hangs) line.width = std::max(line.width, right);
    if (cell.is_emoji()) {
      float height = layout_.emoji_[cell.emoji].bounds.height;
      // The tallest emoji of all lines closed so far, not of this line alone.
      settings_.maxEmojiHeight = std::max(settings_.maxEmojiHeight, height);
    }
  }
  line.height = settings_.trueLineHeight();
  // Tops are negative below the first line: a top of -40 and a height of 20 make 60.
  layout_.size_ = {std::max(layout_.size_.x, line.width), line.height - line.top};
}

}  // namespace skiff
