// What the command line asks of the player.
#pragma once

#include <string>
#include <vector>

namespace skiff {

struct PlayerOptions {
  std::string package_folder;
  std::string data_folder;
  std::string device_file;
  std::string screenshot_file;
  std::vector<std::string> clicks;
  bool headless = false;
  int frames_per_second = 60;  // 0: as many as it can
  double timeout_seconds = 0;  // 0: none
};

enum ExitStatus { kExitQuit = 0, kExitUnusable = 2, kExitTimedOut = 3 };

}  // namespace skiff
