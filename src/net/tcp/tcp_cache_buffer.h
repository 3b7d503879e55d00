// Byte arrays that the plain TCP link uses again and again, pooled by size class. Any thread.
#pragma once

#include "engine/base/bytes.h"

namespace skiff::TcpCacheBuffer {

// An array of the smallest class that holds `size` bytes, with whatever it held before. Beyond the
// largest class it has that very size.
Bytes Get(size_t size);
// An array whose size is not that of a class, or whose pool is full, is dropped.
void Recycle(Bytes array);

}  // namespace skiff::TcpCacheBuffer
