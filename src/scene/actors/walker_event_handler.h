// Reports (event id, visible) to the global event callback when its object enters or leaves a
// region of a camera's view.
#pragma once

#include "engine/render/camera.h"

namespace skiff {

class WalkerEventHandler final : public Component {
 public:
  // Watches from 1 - `area` to `area` on both viewport axes. Reports at once, and after that only
  // under an id above 0.
  void StartCheckVisible(int id, float area, Camera& camera);
  void StopCheckVisible();

  int eventid = -1;
  Ref<Camera> gameCamera;
  float minX = 0, maxX = 1, minY = 0, maxY = 1;
  bool isVisible = false;

 private:
  void OnFrame() override;

  bool InRegion() const;
  void Report(bool visible);
};

}  // namespace skiff
