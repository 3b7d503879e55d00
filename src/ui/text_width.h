// Widths of plain text in a label's dynamic font, at its font size. Markup counts as text. Both
// throw for a label with a bitmap font.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace skiff {

class UILabel;

namespace Utils {

int GetTextPexelLength(std::string_view text, const UILabel& label);
// The beginning of `text` that is at most `length` wide, and the width of the whole text.
std::pair<std::string, int> SubTextByPexelLength(std::string_view text, int length,
                                                 const UILabel& label);

}  // namespace Utils

}  // namespace skiff
