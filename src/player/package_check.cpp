/*
 * Builds the list of files that start-up needs and throws at the first that is not a regular file.
 */
#include "player/package_check.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "core/files/game_res_path.h"

namespace skiff {

void CheckPackageFiles(const std::string& folder) {
  std::vector<std::string> needed = {GameResPath::RESCONFIG_FILE, GameResPath::SCRIPT_FILE};
  for (const char* name : GameResPath::kStartUpResources) {
    needed.push_back(std::string("resources/") + name);
  }
  for (const std::string& name : needed) {
    // With an error code, a path that cannot be examined counts as missing instead of throwing a
    // different exception.
    std::error_code error;
    if (!std::filesystem::is_regular_file(folder + "/" + name, error)) {
      throw std::runtime_error("not a usable package: " + folder + "/" + name + " is missing");
    }
  }
}

}  // namespace skiff
