#include "core/files/io_helper.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "core/files/file_helper.h"
#include "engine/base/log.h"
#include "engine/base/open_file.h"
#include "engine/base/text.h"

namespace skiff::IOHelper {
namespace {

namespace fs = std::filesystem;
using FileHelper::IsFolder;

void Attempt(const std::string& complaint, const std::function<void()>& operation) {
  try {
    operation();
  } catch (const std::exception& failure) {
    if (!complaint.empty()) Log::Error(complaint);
    Log::Error(failure.what());
  }
}

std::string WithSlashes(const std::string& path) { return ReplaceAll(path, "\\", "/"); }

std::string AsFolder(const std::string& path) {
  std::string folder = WithSlashes(path);
  return folder.ends_with('/') ? folder : folder + "/";
}

// Listed before anything is changed, since a walk may or may not see what happens under it.
template <class Walk>
std::vector<std::string> FilesOf(Walk walk) {
  std::vector<std::string> files;
  for (const fs::directory_entry& entry : walk) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

void ReplaceWithCopy(const std::string& source, const std::string& destination) {
  OpenFile original(source);
  FileReplacement copy(destination);
  original.ReadPieces([&](BytesView piece) { copy.Append(piece); });
  copy.Commit();
}

}  // namespace

bool Exists(const std::string& path) { return FileHelper::IsExist(path) || IsFolder(path); }

void Delete(const std::string& path) {
  if (Exists(path)) Attempt("Delete Error " + path, [&] { fs::remove_all(path); });
}

void Move(const std::string& srcPath, const std::string& dstPath) {
  Attempt(fmt::format("Move Error {} {}", srcPath, dstPath), [&] {
    MakeParentFolder(dstPath);
    if (!Exists(srcPath)) return;

    std::error_code error;
    fs::rename(srcPath, dstPath, error);
    if (error == std::errc::cross_device_link && !IsFolder(srcPath)) {
      ReplaceWithCopy(srcPath, dstPath);
      fs::remove(srcPath);
    } else if (error) {
      throw fs::filesystem_error("cannot move", srcPath, dstPath, error);
    }
  });
}

void Copy(const std::string& srcPath, const std::string& dstPath) {
  if (!FileHelper::IsExist(srcPath)) return;
  Attempt(fmt::format("Copy Error {} {}", srcPath, dstPath),
          [&] { ReplaceWithCopy(srcPath, dstPath); });
}

void CopyFile(const std::string& srcPath, const std::string& dstPath) {
  if (dstPath.empty() || !FileHelper::IsExist(srcPath)) return;
  Attempt(fmt::format("CopyFile Error {} {}", srcPath, dstPath),
          [&] { ReplaceWithCopy(srcPath, dstPath); });
}

void CopyDirectory(const std::string& srcPath, const std::string& dstPath) {
  if (srcPath.empty() || dstPath.empty()) return;
  std::string from = AsFolder(srcPath);
  std::string to = AsFolder(dstPath);
  if (!IsFolder(from)) return;
  Attempt(fmt::format("CopyDirectory Error {} {}", from, to), [&] {
    for (const std::string& file : FilesOf(fs::recursive_directory_iterator(from))) {
      CopyFile(file, to + file.substr(from.size()));
    }
  });
}

void CreateDirectory(const std::string& path) {
  if (path.empty()) return;
  Attempt("CreateDirectory Error " + path, [&] { FileHelper::CreateDirectory(path); });
}

void ClearDirectory(const std::string& path) {
  if (!IsFolder(path)) return;
  Attempt("ClearDirectory Fail " + path, [&] {
    std::vector<fs::path> contents(fs::directory_iterator(path), {});
    for (const fs::path& entry : contents) fs::remove_all(entry);
  });
}

std::optional<std::vector<std::string>> GetFiles(const std::string& path) {
  std::optional<std::vector<std::string>> files;
  if (!path.empty())
    Attempt("", [&] { files = FilesOf(fs::directory_iterator(WithSlashes(path))); });
  return files;
}

}  // namespace skiff::IOHelper
