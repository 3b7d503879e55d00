/*
 * Compares the object's viewport position with a rectangle each frame and reports when the answer
 * changes. The last reported state is kept for that comparison.
 */
#include "scene/actors/walker_event_handler.h"

#include "engine/scene/transform.h"
#include "script/global_event_hanlder.h"

namespace skiff {

void WalkerEventHandler::StartCheckVisible(int id, float area, Camera& camera) {
  eventid = id;
  // An area of 0.8 watches from 0.2 to 0.8, and 1.1 reaches a tenth beyond each edge of the view.
  minX = minY = 1 - area;
  maxX = maxY = area;
  gameCamera = &camera;
  Report(InRegion());
}

void WalkerEventHandler::StopCheckVisible() {
  gameCamera = nullptr;
  // Ends the checks in OnFrame without a last report.
  eventid = -1;
  minX = minY = 0;
  maxX = maxY = 1;
}

void WalkerEventHandler::OnFrame() {
  if (eventid > 0 && InRegion() != isVisible) Report(!isVisible);
}

bool WalkerEventHandler::InRegion() const {
  // Without an enabled camera the object counts as outside, so switching the camera off reports it
  // as gone.
  if (!gameCamera || !gameCamera->enabled()) return false;
  Vector3 point = gameCamera->WorldToViewportPoint(transform().position());
  return point.x >= minX && point.x <= maxX && point.y >= minY && point.y <= maxY;
}

void WalkerEventHandler::Report(bool visible) {
  isVisible = visible;
  GlobalEventHanlder::Call(eventid, visible);
}

}  // namespace skiff
