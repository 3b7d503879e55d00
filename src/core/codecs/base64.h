// Standard Base64 (RFC 4648), with its padding.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/bytes.h"

namespace skiff {

std::string EncodeBase64(BytesView bytes);
// Passes over white space. Throws `FormatError`.
Bytes DecodeBase64(std::string_view text);

}  // namespace skiff
