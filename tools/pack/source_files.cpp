/*
 * Reads overlaid folders into a map from relative path to bytes, and writes such a map below a
 * folder. The keys use forward slashes on each platform, and the map keeps them sorted, so the
 * order in which a directory is listed does not matter.
 */
#include "pack/source_files.h"

#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/text.h"

namespace skiff::Pack {

namespace fs = std::filesystem;

Files ReadOverlay(const Folders& folders, const std::string& subfolder) {
  Files files;
  for (const std::string& folder : folders) {
    if (!fs::is_directory(folder)) throw std::invalid_argument(folder + " is not a folder");
    fs::path top = fs::path(folder) / subfolder;
    if (!fs::is_directory(top)) continue;
    for (const auto& file : fs::recursive_directory_iterator(top)) {
      std::string name = file.path().lexically_relative(top).generic_string();
      // A dot at the start of any part of the path hides the file: "a/.git/x" is skipped as well
      // as ".x".
      bool hidden = name.starts_with('.') || Contains(name, "/.");
      if (file.is_regular_file() && !hidden) files[name] = ReadFile(file.path());
    }
  }
  return files;
}

void WriteFiles(const Files& files, const std::string& folder) {
  if (files.empty()) return;
  for (const auto& [name, bytes] : files) {
    // The files are not flushed one by one; the single flush after the loop covers them.
    ReplaceFile(folder + "/" + name, bytes, Durability::AtNextFlush);
  }
  FlushFiles(folder);
}

}  // namespace skiff::Pack
