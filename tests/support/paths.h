// Where the checkout and the build are.
#pragma once

#include <string>

namespace skiff {

// `name` below the build folder, such as "bin/skiff", and below the top of the checkout.
std::string BuildPath(const std::string& name);
std::string SourcePath(const std::string& name);

}  // namespace skiff
