// The file of a content bundle: asset files under their paths, each LZ4-compressed. The layout is
// in docs/formats/content.md. Any thread.
#pragma once

#include <string>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/content/lz4_block.h"

namespace skiff {

// What one bundle may hold.
inline constexpr int64_t kMostBundledBytes = int64_t(1) << 30;  // of all its assets together
inline constexpr int64_t kMostBundledFiles = 1 << 16;
inline constexpr int64_t kLongestBundledPath = 1 << 10;  // in bytes

// The largest file that `PackBundle` makes of that many assets with that many bytes in all: the tag
// and the count, and for each asset its path behind its length, its two sizes and one LZ4 block.
// The blocks' bounds add up to no more than the bound of all the bytes in one, and 16 for each of
// the others.
constexpr int64_t LargestBundleFile(int64_t files, int64_t bytes, int64_t longest_path) {
  int64_t path_length_bytes = 1;
  for (int64_t length = longest_path; length >= 0x80; length >>= 7) ++path_length_bytes;
  int64_t blocks = Lz4Block::CompressBound(bytes) + (files - 1) * Lz4Block::CompressBound(0);
  return 4 + 4 + files * (path_length_bytes + longest_path + 4 + 4) + blocks;
}

// A bundle's archive on the CDN, as the packer writes it: the bundle's file, deflated or, where
// that would add to it, stored; a local header and a central one, each with the file's name, and
// the end record.
constexpr int64_t ZippedBundleFile(int64_t file, int64_t name) {
  return file + 30 + 46 + 22 + 2 * name;
}

// No file for one bundle is larger, zipped or not: the packer publishes none, and the player takes
// none. A device cannot keep a file whose name is longer than 255 bytes.
inline constexpr int64_t kLargestBundle = ZippedBundleFile(
    LargestBundleFile(kMostBundledFiles, kMostBundledBytes, kLongestBundledPath), 255);

struct BundledFile {
  bool operator==(const BundledFile&) const = default;

  std::string path;
  Bytes bytes;
};

// Throws `std::length_error` for more than a bundle may hold.
Bytes PackBundle(const std::vector<BundledFile>& files);
// Throws `FormatError`.
std::vector<BundledFile> UnpackBundle(BytesView bundle);

}  // namespace skiff
