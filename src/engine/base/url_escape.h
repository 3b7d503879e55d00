// Percent-escapes for the values of a query or a form.
#pragma once

#include <string>
#include <string_view>

namespace skiff {

// Leaves only letters, digits and "-._~" as they are.
std::string EscapeUrl(std::string_view text);
// "+" stands for a blank. A "%" without two hexadecimal digits stays.
std::string UnescapeUrl(std::string_view text);

}  // namespace skiff
