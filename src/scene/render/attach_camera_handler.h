// Stacks further cameras on a host camera, each for some layers. The lowest of the stack clears the
// background and the others only the depths.
#pragma once

#include <vector>

#include "engine/render/camera.h"

namespace skiff {

class AttachCameraHandler final : public Component {
 public:
  // A copy of the host camera on a new child. Throws when there is no host camera.
  Camera& NewAttachCamera(int layer_mask, float depth);

  // These apply to the attached cameras, not to the host.
  void SetRect(Rect rect);
  void SetCamerasEnabled(bool enabled);
  void SetFieldOfView(int field_of_view);

  void SetBackgroudColor(Color color) { Background().background_color = color; }
  Color GetBackgroundColor() { return Background().background_color; }

  Ref<Camera> camera;  // the one beside it, unless set
  Ref<Camera> bgCamera;
  std::vector<Ref<Camera>> attachCameras;

 private:
  Camera& HostCamera();
  Camera& Background();
};

}  // namespace skiff
