// A text being edited, with its caret and selection. Indices count characters.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace skiff {

class EditBuffer {
 public:
  const std::u32string& text() const { return text_; }
  // The caret goes to the end.
  void SetText(std::u32string text);

  size_t caret() const { return caret_; }
  // The other end of the selection.
  size_t anchor() const { return anchor_; }
  size_t selection_begin() const { return std::min(anchor_, caret_); }
  std::u32string_view selection() const;
  void SelectAll();

  // With `select` the anchor stays behind.
  void MoveTo(size_t index, bool select);
  // One character or one word from the caret; the ends of its paragraph.
  size_t Before(bool word) const;
  size_t After(bool word) const;
  size_t ParagraphBegin() const;
  size_t ParagraphEnd() const;

  void ReplaceSelection(std::u32string_view text);
  // Erases the selection, or without one what lies between the caret and `index`.
  void EraseTowards(size_t index);

 private:
  std::u32string text_;
  size_t caret_ = 0;
  size_t anchor_ = 0;
};

}  // namespace skiff
