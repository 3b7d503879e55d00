/*
 * Claims a uniquely named folder in the constructor and removes it in the destructor.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/files.h"

namespace skiff {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "skiff-test-XXXXXX") {
  // mkdtemp replaces the X's within path_ itself, so path_ then holds the real name.
  if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Write(const std::string& name, BytesView bytes) const {
  ReplaceFile(*this / name, bytes, Durability::AtNextFlush);
  return *this / name;
}

}  // namespace skiff
