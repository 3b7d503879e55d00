/*
 * Builds a stack of cameras as children of the host's object and keeps track of which one clears
 * the background. `camera` and `bgCamera` are filled in on first use, and the setters skip
 * attached cameras that have been destroyed.
 */
#include "scene/render/attach_camera_handler.h"

#include <stdexcept>

#include "engine/scene/scene_object.h"

namespace skiff {

Camera& AttachCameraHandler::NewAttachCamera(int layer_mask, float depth) {
  // Comes first because it throws without a host, before any child has been created.
  Camera& host = HostCamera();
  Camera& background = Background();
  std::string name = "attachCamera" + std::to_string(attachCameras.size() + 1);
  auto& attached = SceneObject::New(std::move(name), &transform()).AddComponent<Camera>();
  attached.CopyFrom(host);
  attached.depth = depth;
  attached.culling_mask = layer_mask;
  attached.clear_flags = CameraClearFlags::Depth;
  // With a host at depth 0, a camera at -1 takes over the host's clear flags and leaves it
  // `Depth`. At equal depth the present background camera keeps the job.
  if (depth < background.depth) {
    // From the camera that has the job now: the host may have handed it on before.
    std::swap(attached.clear_flags, background.clear_flags);
    attached.background_color = background.background_color;
    bgCamera = &attached;
  }
  attachCameras.push_back(&attached);
  return attached;
}

void AttachCameraHandler::SetRect(Rect rect) {
  for (Camera* attached : attachCameras) {
    if (attached) attached->rect = rect;
  }
}

void AttachCameraHandler::SetCamerasEnabled(bool enabled) {
  for (Camera* attached : attachCameras) {
    if (attached) attached->SetEnabled(enabled);
  }
}

void AttachCameraHandler::SetFieldOfView(int field_of_view) {
  for (Camera* attached : attachCameras) {
    if (attached) attached->field_of_view = float(field_of_view);
  }
}

Camera& AttachCameraHandler::HostCamera() {
  if (!camera) bgCamera = camera = object().GetComponent<Camera>();
  if (!camera) throw std::logic_error(name() + " has no camera to attach others to");
  return *camera;
}

Camera& AttachCameraHandler::Background() {
  if (!bgCamera) bgCamera = &HostCamera();
  return *bgCamera;
}

}  // namespace skiff
