#include "engine/base/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/base/open_file.h"
#include "engine/base/text.h"

namespace skiff {
namespace {

namespace fs = std::filesystem;
using detail::ThrowFileError;

constexpr std::string_view kTemporaryExtension = ".skiff-tmp";

class Descriptor {
 public:
  Descriptor(const std::string& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC)) {}
  ~Descriptor() {
    if (number >= 0) close(number);
  }

  const int number;
};

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, std::max<size_t>(slash, 1));
}

}  // namespace

Bytes ReadFile(const std::string& path) { return OpenFile(path).ReadRest(); }

std::string TemporaryPathBeside(const std::string& path) {
  static std::atomic<unsigned> serial;
  return fmt::format("{}/.{}-{}{}", FolderOf(path), getpid(), ++serial, kTemporaryExtension);
}

bool IsTemporaryName(std::string_view file_name) {
  return file_name.starts_with('.') && file_name.ends_with(kTemporaryExtension);
}

FileReplacement::FileReplacement(std::string path) : path_(std::move(path)) {
  if (!IsWholePath(path_)) ThrowFileError("write", path_, EINVAL);
  std::string folder = FolderOf(path_);
  temporary_ = TemporaryPathBeside(path_);

  auto create = [&] {
    descriptor_ = open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    return descriptor_ >= 0;
  };
  if (create()) return;
  std::error_code error;
  fs::create_directories(folder, error);
  if (!create()) ThrowFileError("write", path_, error ? error.value() : errno);
}

FileReplacement::~FileReplacement() {
  if (descriptor_ >= 0) close(descriptor_);
  if (!temporary_.empty()) unlink(temporary_.c_str());
}

void FileReplacement::Append(BytesView bytes) { detail::WriteAll(descriptor_, bytes, path_); }

void FileReplacement::Commit(Durability durability) {
  bool durable = durability == Durability::Now;
  if ((durable && fdatasync(descriptor_) != 0) || close(std::exchange(descriptor_, -1)) != 0 ||
      rename(temporary_.c_str(), path_.c_str()) != 0) {
    ThrowFileError("write", path_, errno);
  }
  temporary_.clear();
  // Some file systems cannot flush a folder; the file is in place all the same.
  if (durable) fsync(Descriptor(FolderOf(path_), O_RDONLY).number);
}

void ReplaceFile(const std::string& path, BytesView bytes, Durability durability) {
  FileReplacement file(path);
  file.Append(bytes);
  file.Commit(durability);
}

void FlushFiles(const std::string& folder) {
  Descriptor opened(folder, O_RDONLY);
  if (opened.number < 0 || syncfs(opened.number) != 0) ThrowFileError("flush", folder, errno);
}

void RemoveAbandonedReplacements(const std::string& folder) {
  std::string ours = fmt::format(".{}-", getpid());
  std::error_code error;
  for (fs::recursive_directory_iterator at(folder, error), end; !error && at != end;
       at.increment(error)) {
    std::string_view name = FileName(at->path().native());
    if (name.ends_with(kTemporaryExtension) && !name.starts_with(ours)) unlink(at->path().c_str());
  }
}

bool StaysInside(std::string_view name) {
  auto ends_step = [&](size_t at) {
    return at >= name.size() || name[at] == '/' || name[at] == '\\';
  };
  for (size_t dots = name.find(".."); dots != name.npos; dots = name.find("..", dots + 1)) {
    if ((dots == 0 || ends_step(dots - 1)) && ends_step(dots + 2)) return false;
  }
  bool has_drive = name.size() >= 2 && name[1] == ':';
  return (name.empty() || !ends_step(0)) && !has_drive && name.find('\0') == name.npos;
}

}  // namespace skiff
