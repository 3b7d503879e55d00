// Moves its object towards a target, ever more slowly, while it is enabled. A scroll view on the
// object is scrolled rather than moved, so that its clip region stays in place.
#pragma once

#include <functional>
#include <optional>

#include "engine/scene/scene_object.h"

namespace skiff {

// This frame's share of the way that remains; all of it once that is next to nothing.
Vector3 SpringStep(Vector3 position, Vector3 remaining, float strength);

class UISpring : public Component {
 public:
  // A local position. Without one the spring disables itself, as it does on arriving.
  std::optional<Vector3> target;
  float strength = 10;
  std::function<void()> onFinished;

 private:
  void OnFrame() override;
};

}  // namespace skiff
