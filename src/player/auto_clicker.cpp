#include "player/auto_clicker.h"

#include "engine/input/input.h"
#include "toolkit/input/ui_camera.h"
#include "toolkit/ui_tools.h"

namespace skiff {

AutoClicker::AutoClicker(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) targets_.push_back({path});
}

void AutoClicker::Look() {
  for (Target& target : targets_) {
    std::optional<Vector2> point = UITools::FindClickPoint(target.path);
    std::optional<UIHit> hit = point ? UICamera::Raycast(*point) : std::nullopt;
    if (!hit) {
      target.pressed = {};
    } else if (hit->object.handle() != target.pressed && !Input::Inject::Pending()) {
      target.pressed = hit->object.handle();
      target.ever = true;
      Input::Inject::Click(*point);
    }
  }
}

std::vector<std::string> AutoClicker::Unpressed() const {
  std::vector<std::string> paths;
  for (const Target& target : targets_) {
    if (!target.ever) paths.push_back(target.path);
  }
  return paths;
}

}  // namespace skiff
