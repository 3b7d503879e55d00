/*
 * Derives the size of a screen pixel in UI units from the manual size and the screen, and scales
 * the root's object by it.
 */
#include "toolkit/layout/ui_root.h"

#include <algorithm>

#include "engine/host/host.h"
#include "toolkit/panels/ui_panel.h"

namespace skiff {
namespace {

Vector2 ScreenSize() {
  const Screen& screen = Host::Current().screen;
  return {std::max(screen.width, 1), std::max(screen.height, 1)};
}

}  // namespace

float UIRoot::GetPixelSizeAdjustment(const SceneObject& object) {
  const UIRoot* root = object.GetComponentInParents<UIRoot>();
  return root ? root->pixel_size_adjustment() : 1;
}

float UIRoot::active_height() const { return ScreenSize().y * pixel_size_adjustment(); }

float UIRoot::pixel_size_adjustment() const {
  // With 1280 x 720 on a screen of 1000 x 1000 the ratios are 1.28 and 0.72: `Fit` takes 1.28,
  // `Fill` 0.72. The lower bounds of 1 rule out a division by zero.
  Vector2 ratio = Vector2(std::max(manualWidth, 1), std::max(manualHeight, 1)) / ScreenSize();
  switch (scalingStyle) {
    case Scaling::FixedHeight:
      return ratio.y;
    case Scaling::FixedWidth:
      return ratio.x;
    case Scaling::Fit:
      return std::max(ratio.x, ratio.y);
    case Scaling::Fill:
      return std::min(ratio.x, ratio.y);
    default:
      return 1;
  }
}

void UIRoot::UpdateScale() {
  Vector3 scale(2 / active_height());
  // This runs every frame, so an unchanged scale is not written again.
  if (scale != transform().local_scale()) transform().SetLocalScale(scale);
}

void UIRoot::OnStart() { object().GetOrAddComponent<UIPanel>(); }

}  // namespace skiff
