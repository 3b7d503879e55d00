// The CRC-32 of zlib and ZIP. Any thread.
#pragma once

#include <cstdint>
#include <string>

#include "core/codecs/text_encoding.h"

namespace skiff {

class ByteArray;

namespace CRC32Hashing {

uint32_t HashBytes(BytesView bytes);
uint32_t HashBytes(const ByteArray& byteArray);
// A failure is logged and gives 0.
uint32_t HashFile(const std::string& path);

uint32_t HashString(std::string_view text);
uint32_t HashString(TextEncoding encoding, std::string_view text);

}  // namespace CRC32Hashing

}  // namespace skiff
