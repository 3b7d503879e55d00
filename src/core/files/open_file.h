// A regular file, open for reading or writing piece by piece. Anything else, such as a device or a
// pipe that might never end, is refused. Failures throw `std::system_error`, which names the path.
#pragma once

#include <functional>
#include <string>

#include "engine/base/bytes.h"

namespace skiff {

class OpenFile {
 public:
  enum class Mode { Read, Truncate, Append };

  explicit OpenFile(std::string path, Mode mode = Mode::Read);
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile();

  size_t Size() const;

  // These read from where the last read ended up to the end.
  void ReadPieces(const std::function<void(BytesView)>& take);
  Bytes ReadRest();

  // Nothing is held back in a buffer.
  void Write(BytesView bytes);

 private:
  [[noreturn]] void Fail(int error) const;

  std::string path_;
  int descriptor_;
};

// Makes the folders that lead to `path`.
void MakeParentFolder(const std::string& path);

}  // namespace skiff
