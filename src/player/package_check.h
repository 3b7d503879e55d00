// Tells a folder that is no package from one that is, before anything runs.
#pragma once

#include <string>

namespace skiff {

// Throws, naming the first file that start-up cannot do without and the folder lacks.
void CheckPackageFiles(const std::string& folder);

}  // namespace skiff
