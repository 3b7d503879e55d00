// A billboard: keeps its object turned the way that a camera is.
#pragma once

#include "engine/render/camera.h"

namespace skiff {

class FaceToCamera final : public Component {
 public:
  // Read in the first frame. Without it the main camera serves; without that, this is disabled.
  Ref<Camera> targetCamera;
  bool reverseFace = false;

 protected:
  void OnStart() override;

 private:
  void OnFrame() override;

  Ref<Transform> camera_;
};

}  // namespace skiff
