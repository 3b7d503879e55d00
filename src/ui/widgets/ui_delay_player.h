// Hides `target` whenever it is enabled, and shows it once `delay` seconds of scaled time later.
#pragma once

#include "engine/scene/scene_object.h"

namespace skiff {

class UIDelayPlayer final : public Component {
 public:
  Ref<Transform> target;
  float delay = 0;
  // Set it to start over in the next frame.
  bool reset = false;

 private:
  void OnEnable() override { Restart(); }
  void OnFrame() override;

  void Restart();

  bool due_ = true;
  float waited_ = 0;
};

}  // namespace skiff
