// The file of a content bundle: asset files under their paths, each LZ4-compressed. The layout is
// in docs/formats/content.md. Any thread.
#pragma once

#include <string>
#include <vector>

#include "engine/base/bytes.h"

namespace skiff {

// The assets of one bundle add up to no more than this, and the packer publishes no larger file
// for one, zipped or not.
inline constexpr int64_t kLargestBundle = int64_t(1) << 30;

struct BundledFile {
  bool operator==(const BundledFile&) const = default;

  std::string path;
  Bytes bytes;
};

Bytes PackBundle(const std::vector<BundledFile>& files);
// Throws `FormatError`.
std::vector<BundledFile> UnpackBundle(BytesView bundle);

}  // namespace skiff
