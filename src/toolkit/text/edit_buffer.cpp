/*
 * Holds a text with its caret and anchor, and computes where the caret can go. `Before`, `After`
 * and the paragraph functions only return an index; `MoveTo` or `EraseTowards` acts on it.
 */
#include "toolkit/text/edit_buffer.h"

namespace skiff {
namespace {

constexpr std::u32string_view kBlanks = U" \n";

}  // namespace

void EditBuffer::SetText(std::u32string text) {
  text_ = std::move(text);
  MoveTo(text_.size(), false);
}

std::u32string_view EditBuffer::selection() const {
  return std::u32string_view(text_).substr(selection_begin(),
                                           std::max(anchor_, caret_) - selection_begin());
}

void EditBuffer::SelectAll() {
  anchor_ = 0;
  caret_ = text_.size();
}

void EditBuffer::MoveTo(size_t index, bool select) {
  caret_ = std::min(index, text_.size());
  if (!select) anchor_ = caret_;
}

// Here and below, one more than `npos` is 0.
size_t EditBuffer::Before(bool word) const {
  if (caret_ == 0) return 0;
  if (!word) return caret_ - 1;
  size_t letter = text_.find_last_not_of(kBlanks, caret_ - 1);
  // In "ab cd " with the caret at 6, the last letter is at 4 and the blank before it at 2, which
  // gives 3.
  return letter == text_.npos ? 0 : text_.find_last_of(kBlanks, letter) + 1;
}

size_t EditBuffer::After(bool word) const {
  size_t index =
      word ? text_.find_first_not_of(kBlanks, text_.find_first_of(kBlanks, caret_)) : caret_ + 1;
  // Also turns `npos`, when no further word follows, into the end of the text.
  return std::min(index, text_.size());
}

size_t EditBuffer::ParagraphBegin() const {
  // At 0, `caret_ - 1` would wrap round and search the whole text.
  return caret_ == 0 ? 0 : text_.rfind('\n', caret_ - 1) + 1;
}

size_t EditBuffer::ParagraphEnd() const { return std::min(text_.find('\n', caret_), text_.size()); }

void EditBuffer::ReplaceSelection(std::u32string_view text) {
  size_t begin = selection_begin();
  text_.replace(begin, selection().size(), text);
  MoveTo(begin + text.size(), false);
}

void EditBuffer::EraseTowards(size_t index) {
  // Leaving the anchor behind selects the stretch, in either direction.
  if (anchor_ == caret_) MoveTo(index, true);
  ReplaceSelection({});
}

}  // namespace skiff
