// Whole files in and out. Failures throw `std::system_error`, which names the path. Any thread.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/bytes.h"

namespace skiff {

Bytes ReadFile(const std::string& path);

// When a replaced file is safe from a power cut. From a kill or a full disk it always is.
enum class Durability {
  Now,
  AtNextFlush,  // for many files in a row: see `FlushFiles`
};

// A file being written under a temporary name. `Commit` renames it into place; without that, the
// file of that name stays as it was. Missing folders are made.
class FileReplacement {
 public:
  explicit FileReplacement(std::string path);
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  ~FileReplacement();

  void Append(BytesView bytes);
  void Commit(Durability durability = Durability::Now);

 private:
  std::string path_;
  std::string temporary_;
  int descriptor_ = -1;
};

void ReplaceFile(const std::string& path, BytesView bytes, Durability durability = Durability::Now);

// Waits until everything written to the file system of `folder` is on the disk.
void FlushFiles(const std::string& folder);

// A hidden name beside `path`, not taken yet, for a file that lasts no longer than this process.
std::string TemporaryPathBeside(const std::string& path);

// Whether a file's name is one that `TemporaryPathBeside` gives.
bool IsTemporaryName(std::string_view file_name);

// Removes the temporary files that a killed process left anywhere below `folder`. Never throws.
void RemoveAbandonedReplacements(const std::string& folder);

// Whether a relative name from outside stays inside the folder that it is joined to: it is not
// absolute and has no ".." step, with either kind of slash, and no zero byte.
bool StaysInside(std::string_view name);

}  // namespace skiff
