// Whole gzip members. Empty input is logged and gives none; damaged data and unreadable files
// throw. Any thread.
#pragma once

#include <optional>
#include <string>

#include "engine/base/bytes.h"

namespace skiff::GZipLibUtils {

using Result = std::optional<Bytes>;

// `level` is 0 to 9.
Result Compress(BytesView input, int level);
inline Result CompressBytes(BytesView input, int level) { return Compress(input, level); }
inline Result CompressText(std::string_view text, int level) { return Compress(text, level); }
Result CompressFile(const std::string& path, int level);

Result Decompress(BytesView input);
inline Result DecompressBytes(BytesView input) { return Decompress(input); }
Result DecompressFile(const std::string& path);
Result DecompressBase64Str(std::string_view text);

}  // namespace skiff::GZipLibUtils
