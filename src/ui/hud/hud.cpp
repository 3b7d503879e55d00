/*
 * Keeps an element over its target by taking the target's point through the game camera's viewport
 * into the UI camera's world. Starting subscribes to one shared signal, which still reaches the
 * element while its object is inactive and so can bring it back.
 */
#include "ui/hud/hud.h"

#include "engine/base/slot.h"
#include "engine/render/camera.h"

namespace skiff {
namespace {

struct HudList : Signal<> {};

}  // namespace

void Hud::CallUpdateAll() { Slot<HudList>()(); }

void Hud::CheckShow() {
  if (!isAutoUpdate || !target || !gameCamera || !uiCamera) return;

  Vector3 point = gameCamera->WorldToViewportPoint(target->position() + targetPosOffest);
  const Rect& view = gameCamera->rect;
  // From the camera's own view to the whole screen: 0.5 in a view with x 0.5 and width 0.5 becomes
  // 0.75.
  point.x = point.x * view.width + view.x;
  point.y = point.y * view.height + view.y;

  bool on_screen = point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1 && point.z >= 0;
  if (on_screen) transform().SetPosition({Vector2(uiCamera->ViewportToWorldPoint(point)), 0});
  object().SetActive(on_screen);
}

void Hud::OnStart() {
  // A script may start it again; the check keeps it to one subscription.
  if (!registration_) registration_ = Slot<HudList>().Subscribe([this] { CheckShow(); });
  CheckShow();
}

void Hud::OnDestroy() {
  registration_ = {};
  target = nullptr;
  gameCamera = uiCamera = nullptr;
}

}  // namespace skiff
