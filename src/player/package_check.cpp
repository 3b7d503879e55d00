#include "player/package_check.h"

#include <filesystem>
#include <stdexcept>

#include "core/files/game_res_path.h"
#include "startup/boot/game_loading.h"

namespace skiff {

void CheckPackageFiles(const std::string& folder) {
  const std::string kNeeded[] = {
      GameResPath::RESCONFIG_FILE,
      GameResPath::SCRIPT_FILE,
      std::string("resources/") + GameLoading::kFirstScene,
      "resources/Built-inAssets/GameLoadingView.prefab",
      "resources/Built-inAssets/NativeDialogueView.prefab",
  };
  for (const std::string& name : kNeeded) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(folder + "/" + name, error)) {
      throw std::runtime_error("not a usable package: " + folder + "/" + name + " is missing");
    }
  }
}

}  // namespace skiff
