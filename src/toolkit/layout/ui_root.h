// The top of a UI. It scales its object so that a UI unit is a fixed part of the screen, for an
// orthographic camera of size 1, and gives itself a panel when it starts without one.
#pragma once

#include "engine/scene/scene_object.h"

namespace skiff {

class UIRoot : public Component {
 public:
  // One unit is a pixel; the screen is `manualHeight` high; it is `manualWidth` wide; all of the
  // manual size shows; the manual size covers the screen.
  enum class Scaling { PixelPerfect, FixedHeight, FixedWidth, Fit, Fill };

  // That of the root above `object`; 1 without one.
  static float GetPixelSizeAdjustment(const SceneObject& object);

  // The height of the screen, and the size of one of its pixels, in UI units.
  float active_height() const;
  float pixel_size_adjustment() const;

  void UpdateScale();

  Scaling scalingStyle = Scaling::Fit;
  int manualWidth = 1280;
  int manualHeight = 720;

 private:
  void OnEnable() override { UpdateScale(); }
  void OnStart() override;
  void OnFrame() override { UpdateScale(); }
};

}  // namespace skiff
