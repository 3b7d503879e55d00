#include "core/files/open_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace skiff {
namespace {

constexpr size_t kPieceSize = 64 * 1024;

int OpenFlags(OpenFile::Mode mode) {
  if (mode == OpenFile::Mode::Read) return O_RDONLY;
  return O_WRONLY | O_CREAT | (mode == OpenFile::Mode::Append ? O_APPEND : O_TRUNC);
}

}  // namespace

OpenFile::OpenFile(std::string path, Mode mode) : path_(std::move(path)) {
  if (path_.find('\0') != std::string::npos) Fail(EINVAL);
  descriptor_ = open(path_.c_str(), OpenFlags(mode) | O_CLOEXEC | O_NONBLOCK, 0666);
  if (descriptor_ < 0) Fail(errno);
  struct stat status {};
  if (fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(descriptor_);
    Fail(S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
  }
}

OpenFile::~OpenFile() { close(descriptor_); }

size_t OpenFile::Size() const {
  struct stat status;
  if (fstat(descriptor_, &status) != 0) Fail(errno);
  return size_t(status.st_size);
}

void OpenFile::ReadPieces(const std::function<void(BytesView)>& take) {
  char piece[kPieceSize];
  while (ssize_t count = read(descriptor_, piece, sizeof piece)) {
    if (count > 0) {
      take({piece, size_t(count)});
    } else if (errno != EINTR) {
      Fail(errno);
    }
  }
}

Bytes OpenFile::ReadRest() {
  Bytes rest;
  ReadPieces([&](BytesView piece) { rest += piece; });
  return rest;
}

void OpenFile::Write(BytesView bytes) {
  while (!bytes.empty()) {
    ssize_t count = write(descriptor_, bytes.data(), bytes.size());
    if (count >= 0) {
      bytes.remove_prefix(size_t(count));
    } else if (errno != EINTR) {
      Fail(errno);
    }
  }
}

void OpenFile::Fail(int error) const {
  throw std::system_error(error, std::generic_category(), path_);
}

void MakeParentFolder(const std::string& path) {
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder);
}

}  // namespace skiff
