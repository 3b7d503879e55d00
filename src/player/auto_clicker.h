// Presses buttons as a user would, through the mouse: each one once whenever it comes into view.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace skiff {

class AutoClicker {
 public:
  // Each is the end of a button's path. Of several that show, the first listed goes first.
  explicit AutoClicker(const std::vector<std::string>& paths);

  // Between frames.
  void Look();
  // The paths that have pressed nothing so far, as they were given.
  std::vector<std::string> Unpressed() const;

 private:
  struct Target {
    std::string path;
    Handle pressed;  // what was pressed for it, for as long as that stays in view
    bool ever = false;
  };

  std::vector<Target> targets_;
};

}  // namespace skiff
