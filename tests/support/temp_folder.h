// A new empty folder that goes away, with its contents, when this does.
#pragma once

#include <string>

#include "engine/base/bytes.h"

namespace skiff {

class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  // Makes missing folders, and gives the file's path.
  std::string Write(const std::string& name, BytesView bytes) const;

 private:
  std::string path_;
};

}  // namespace skiff
