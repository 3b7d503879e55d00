// The framework's texts in its built-in language, Simplified Chinese. Look them up through
// `MultiLanguageManager`, which knows the other languages.
#pragma once

#include <string_view>

namespace skiff {

// They are numbered from 1; "" for any other number.
std::string_view BuiltInText(int id);

}  // namespace skiff
