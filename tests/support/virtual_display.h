// An X server of the test's own, on which windows open for as long as this lives. Quit the engine
// before it goes: a window does not survive its server.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "support/process.h"

namespace skiff {

class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();

  // Runs xdotool there, and gives what it printed.
  std::string Do(std::vector<std::string> arguments) const;
  // What the server's screen shows, in pixels from the top left.
  Color PixelAt(int x, int y) const;

 private:
  TempFolder screen_folder_;
  Process server_;
  std::optional<std::string> former_display_;
};

}  // namespace skiff
