/*
 * Writes a list of files as one string of bytes and reads it back: a tag, a count, then for each
 * file its path, its unpacked size, its packed size and an LZ4 block. Reader and writer must keep
 * the same order of fields, and both hold the sum of the unpacked sizes to the same limit.
 */
#include "engine/content/bundle_file.h"

#include <fmt/core.h>

#include "engine/content/lz4_block.h"

namespace skiff {

namespace {

constexpr BytesView kTag = "SKB1";
// The shortest entry is an empty path's length byte and two sizes: 1 + 2 * 4 = 9 bytes.
constexpr size_t kLeastEntrySize = 1 + 2 * sizeof(int32_t);

}  // namespace

Bytes PackBundle(const std::vector<BundledFile>& files) {
  if (std::ssize(files) > kMostBundledFiles) {
    throw std::length_error(fmt::format("a bundle holds at most {} assets", kMostBundledFiles));
  }
  ByteWriter writer;
  writer.Append(kTag);
  writer.Write<int32_t>(int32_t(files.size()));
  int64_t total = 0;
  for (const BundledFile& file : files) {
    // Checked before the casts below: within 1 GiB, a file's size and that of its block both fit
    // an int32_t.
    total += int64_t(file.bytes.size());
    if (total > kMostBundledBytes) throw std::length_error("a bundle holds at most 1 GiB");
    if (std::ssize(file.path) > kLongestBundledPath) {
      throw std::length_error(
          fmt::format("the path {} is longer than {} bytes", file.path, kLongestBundledPath));
    }
    Bytes block = Lz4Block::Compress(file.bytes);
    writer.WriteText(file.path);
    writer.Write<int32_t>(int32_t(file.bytes.size()));
    writer.Write<int32_t>(int32_t(block.size()));
    writer.Append(block);
  }
  return std::move(writer.bytes());
}

std::vector<BundledFile> UnpackBundle(BytesView bundle) {
  if (std::ssize(bundle) > kLargestBundle) {
    throw FormatError(fmt::format("a bundle's file has at most {} bytes", kLargestBundle));
  }
  if (!bundle.starts_with(kTag)) throw FormatError("not a content bundle");
  ByteReader reader(bundle.substr(kTag.size()));
  std::vector<BundledFile> files;
  int64_t total = 0;
  for (size_t left = reader.ReadCount(kLeastEntrySize); left > 0; --left) {
    std::string path(reader.ReadText());
    auto size = reader.Read<int32_t>();
    // Checked before the block is unpacked, so that a bundle over the limit is refused without
    // allocating for that asset. A negative size lowers the sum, but `Decompress` then throws on
    // it.
    total += size;
    if (total > kMostBundledBytes) throw FormatError("the bundle claims to hold over 1 GiB");
    files.push_back({std::move(path), Lz4Block::Decompress(reader.Take(reader.ReadCount()), size)});
  }
  if (reader.remaining() > 0) throw FormatError("the bundle goes on after its last asset");
  return files;
}

}  // namespace skiff
