// Reads the package configuration, the first thing that start-up knows.
#pragma once

#include <string>

namespace skiff::ProjectIconSetting {

inline constexpr char kPackageConfigFile[] = "Textures/PackageConfig.bytes";

// Fills `GameSetting` and the language preferences. Throws `FormatError`, which names the file, and
// changes nothing when it is missing or damaged.
void Setup();

// The publication licence that the game must show.
const std::string& BanhaoData();

}  // namespace skiff::ProjectIconSetting
