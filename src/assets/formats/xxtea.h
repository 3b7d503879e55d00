// The XXTEA block cipher over whole files. The plain length travels in one extra word at the end.
#pragma once

#include "engine/base/bytes.h"

namespace skiff::AssetPipeline::Xxtea {

// The key is cut or zero-padded to 16 bytes. Empty input stays empty in both directions.
Bytes Encrypt(BytesView plain, BytesView key);
// Throws `FormatError` when the length does not fit, as with damage or the wrong key.
Bytes Decrypt(BytesView enciphered, BytesView key);

}  // namespace skiff::AssetPipeline::Xxtea
