// Reading overlaid source folders.
#pragma once

#include <map>
#include <string>

#include "engine/base/bytes.h"
#include "pack/pack.h"

namespace skiff::Pack {

// By path, relative to some folder.
using Files = std::map<std::string, Bytes>;

// The files below `subfolder` of each folder, other than hidden ones; of two at one path, the
// later. A folder must exist, but need not have the subfolder.
Files ReadOverlay(const Folders& folders, const std::string& subfolder = {});

// The files are on the disk when this returns.
void WriteFiles(const Files& files, const std::string& folder);

}  // namespace skiff::Pack
