#include "engine/base/open_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace skiff {
namespace {

using detail::ThrowFileError;

constexpr size_t kPieceSize = 64 * 1024;

int OpenFlags(OpenFile::Mode mode) {
  if (mode == OpenFile::Mode::Read) return O_RDONLY;
  return O_WRONLY | O_CREAT | (mode == OpenFile::Mode::Append ? O_APPEND : O_TRUNC);
}

}  // namespace

OpenFile::OpenFile(std::string path, Mode mode) : path_(std::move(path)) {
  const char* action = mode == Mode::Read ? "read" : "write";
  if (!IsWholePath(path_)) ThrowFileError(action, path_, EINVAL);
  descriptor_ = open(path_.c_str(), OpenFlags(mode) | O_CLOEXEC | O_NONBLOCK, 0666);
  if (descriptor_ < 0) ThrowFileError(action, path_, errno);

  struct stat status {};
  if (fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(descriptor_);
    ThrowFileError(action, path_, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
  }
}

OpenFile::~OpenFile() { close(descriptor_); }

size_t OpenFile::Size() const {
  struct stat status;
  if (fstat(descriptor_, &status) != 0) ThrowFileError("read", path_, errno);
  return size_t(status.st_size);
}

size_t OpenFile::Read(char* into, size_t most) {
  for (;;) {
    if (ssize_t count = read(descriptor_, into, most); count >= 0) return size_t(count);
    if (errno != EINTR) ThrowFileError("read", path_, errno);
  }
}

void OpenFile::ReadPieces(const std::function<void(BytesView)>& take) {
  char piece[kPieceSize];
  while (size_t count = Read(piece, sizeof piece)) take({piece, count});
}

Bytes OpenFile::ReadRest() {
  // The size is only a first guess: the file may be growing, or one that the system makes up.
  Bytes rest(Size() + 1, '\0');
  size_t filled = 0;
  while (size_t count = Read(rest.data() + filled, rest.size() - filled)) {
    filled += count;
    if (filled == rest.size()) rest.resize(filled * 2 + kPieceSize);
  }
  rest.resize(filled);
  return rest;
}

void OpenFile::Write(BytesView bytes) { detail::WriteAll(descriptor_, bytes, path_); }

void MakeParentFolder(const std::string& path) {
  if (!IsWholePath(path)) ThrowFileError("write", path, EINVAL);
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder);
}

void detail::ThrowFileError(std::string_view action, const std::string& path, int error) {
  throw std::system_error(error, std::generic_category(),
                          fmt::format("Could not {} {}", action, path));
}

void detail::WriteAll(int descriptor, BytesView bytes, const std::string& path) {
  while (!bytes.empty()) {
    ssize_t count = write(descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) ThrowFileError("write", path, errno);
    if (count > 0) bytes.remove_prefix(size_t(count));
  }
}

}  // namespace skiff
