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
  // 0 at the end of the file.
  size_t Read(char* into, size_t most);

  std::string path_;
  int descriptor_;
};

// False with a zero byte in it: the system would cut the path there and so reach another file.
inline bool IsWholePath(std::string_view path) { return path.find('\0') == path.npos; }

// Makes the folders that lead to `path`.
void MakeParentFolder(const std::string& path);

namespace detail {

[[noreturn]] void ThrowFileError(std::string_view action, const std::string& path, int error);
void WriteAll(int descriptor, BytesView bytes, const std::string& path);

}  // namespace detail

}  // namespace skiff
