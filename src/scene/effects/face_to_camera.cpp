/*
 * Each frame builds a rotation from the forward and up axes of the camera transform that OnStart
 * cached, so the object follows the camera's roll too.
 */
#include "scene/effects/face_to_camera.h"

#include "engine/scene/transform.h"

namespace skiff {

void FaceToCamera::OnStart() {
  if (!targetCamera) targetCamera = Camera::Main();
  if (!targetCamera) return SetEnabled(false);
  camera_ = &targetCamera->transform();
}

void FaceToCamera::OnFrame() {
  if (!camera_) return;
  Vector3 forward = camera_->forward();
  transform().SetRotation(LookRotation(reverseFace ? -forward : forward, camera_->up()));
}

}  // namespace skiff
