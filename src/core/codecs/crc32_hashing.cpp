/*
 * Computes checksums with zlib, in one go for memory and piece by piece for files. All forms come
 * down to `Continue`, which extends the value so far; as 0 is the start, many pieces give the same
 * result as one.
 */
#include "core/codecs/crc32_hashing.h"

#include <zlib.h>

#include "core/codecs/byte_array.h"
#include "core/log/game_debug.h"
#include "engine/base/open_file.h"

namespace skiff::CRC32Hashing {
namespace {

uint32_t Continue(uint32_t crc, BytesView bytes) {
  return uint32_t(crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

}  // namespace

uint32_t HashBytes(BytesView bytes) { return Continue(0, bytes); }
uint32_t HashBytes(const ByteArray& byteArray) { return HashBytes(byteArray.bytes()); }

uint32_t HashFile(const std::string& path) {
  try {
    uint32_t crc = 0;
    OpenFile(path).ReadPieces([&](BytesView piece) { crc = Continue(crc, piece); });
    return crc;
  } catch (const std::exception& failure) {
    GameDebug::LogError(failure.what());
    // 0 is also the checksum of no bytes, so the result alone does not tell a failure from an
    // empty file.
    return 0;
  }
}

uint32_t HashString(std::string_view text) { return HashBytes(text); }

uint32_t HashString(TextEncoding encoding, std::string_view text) {
  return HashBytes(EncodeText(text, encoding));
}

}  // namespace skiff::CRC32Hashing
