/*
 * Joins names to folders that the build defines as string literals.
 */
#include "support/paths.h"

namespace skiff {

std::string BuildPath(const std::string& name) { return SKIFF_BUILD_FOLDER "/" + name; }
std::string SourcePath(const std::string& name) { return SKIFF_SOURCE_FOLDER "/" + name; }

}  // namespace skiff
