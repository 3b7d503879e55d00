/*
 * Narrows each form of input to `Compress` or `Decompress`, which check for emptiness before they
 * call the codec. Files are read and Base64 is decoded first, so an empty file or text is logged
 * as well.
 */
#include "core/codecs/gzip_lib_utils.h"

#include "core/codecs/base64.h"
#include "core/codecs/deflate.h"
#include "core/log/game_debug.h"
#include "engine/base/files.h"

namespace skiff::GZipLibUtils {

Result Compress(BytesView input, int level) {
  if (!input.empty()) return Deflate(input, DeflateWrapper::Gzip, level);
  GameDebug::LogError("Compress error inputBytes Len = 0");
  return std::nullopt;
}

Result CompressFile(const std::string& path, int level) { return Compress(ReadFile(path), level); }

Result Decompress(BytesView input) {
  // Even a member that holds nothing has a header and trailer, so no bytes are no member.
  if (!input.empty()) return Inflate(input, DeflateWrapper::Gzip);
  GameDebug::LogError("Decompress error inputBytes Len = 0");
  return std::nullopt;
}

Result DecompressFile(const std::string& path) { return Decompress(ReadFile(path)); }

Result DecompressBase64Str(std::string_view text) { return Decompress(DecodeBase64(text)); }

}  // namespace skiff::GZipLibUtils
