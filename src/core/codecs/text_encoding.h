// Between our texts, which are UTF-8, and the bytes of other encodings.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/bytes.h"

namespace skiff {

enum class TextEncoding { UTF8, ASCII, UTF16LE, UTF16BE };

// In ASCII, any other character becomes "?".
Bytes EncodeText(std::string_view text, TextEncoding encoding);

// The content of a text file as valid UTF-8. A byte-order mark is followed and dropped; without
// one the bytes are UTF-8.
std::string DecodeTextFile(BytesView bytes);

}  // namespace skiff
