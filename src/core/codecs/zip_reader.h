// Reads a ZIP archive from a file or from memory. Damaged data throws `FormatError`. Any thread,
// but one at a time.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/codecs/deflate.h"
#include "engine/base/files.h"

struct zip;

namespace skiff {

class ZipReader {
 public:
  struct Entry {
    bool is_folder() const { return name.ends_with('/'); }

    size_t index;
    std::string name;  // as the archive has it: check it before making a path of it
    uint64_t size;
  };

  // An archive of more than `most_entries` entries is refused before libzip reads its list into
  // memory, by the entries that each end record's list really holds, or the count of a 64-bit one;
  // so is one whose lists would have libzip hold more than a few KiB for each of those entries.
  // Opening and reads throw soon after `stop` is set, which must outlive the reader.
  static ZipReader OpenFile(const std::string& path, const std::string& password = {},
                            uint64_t most_entries = UINT64_MAX,
                            const std::atomic<bool>* stop = nullptr);
  // `bytes` must outlive the reader.
  static ZipReader OpenBytes(BytesView bytes, const std::string& password = {},
                             uint64_t most_entries = UINT64_MAX,
                             const std::atomic<bool>* stop = nullptr);

  size_t count() const;
  Entry At(size_t index) const;
  std::optional<Entry> Find(const std::string& name) const;

  Bytes Read(const Entry& entry, size_t limit = kMaxInflatedSize);

  // Writes a file entry below `folder`, whole or not at all, and gives its path. Throws when the
  // entry's name leads outside the folder.
  std::string Extract(const Entry& entry, const std::string& folder,
                      Durability durability = Durability::Now);

 private:
  ZipReader(zip* archive, const std::string& password, const std::atomic<bool>* stop);

  void Stream(const Entry& entry, const std::function<void(BytesView)>& take);

  std::unique_ptr<zip, void (*)(zip*)> archive_;
  const std::atomic<bool>* stop_;
};

}  // namespace skiff
