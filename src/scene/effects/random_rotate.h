// Turns its object to random local angles each time it is enabled.
#pragma once

#include "engine/scene/transform.h"

namespace skiff {

class RandomRotate final : public Component {
 public:
  float minX = 0, maxX = 0;
  float minY = 0, maxY = 0;
  float minZ = 0, maxZ = 0;
  bool open = true;

 protected:
  void OnEnable() override {
    if (!open) return;
    transform().SetLocalEulerAngles(
        {RandomRange(minX, maxX), RandomRange(minY, maxY), RandomRange(minZ, maxZ)});
  }
};

}  // namespace skiff
