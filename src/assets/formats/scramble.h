// How a package hides its bundles: each is rotated by an offset and XOR-ed with one key byte.
#pragma once

#include "engine/base/bytes.h"

namespace skiff::AssetPipeline {

// Both throw `FormatError` for an offset that is negative or beyond the length.
Bytes Scramble(BytesView bundle, int key, int offset);
Bytes Descramble(BytesView stored, int key, int offset);

}  // namespace skiff::AssetPipeline
