// Draws the renderers of some layers, looking along its object's z axis. The active cameras draw
// once a frame, lowest depth first.
//
// A screen point is in pixels from the bottom-left corner of the screen, or of the target texture;
// a viewport point runs from 0 to 1 across the camera's rectangle. The z of both is the distance
// in front of the camera.
#pragma once

#include <vector>

#include "engine/base/bounds.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

namespace skiff {

enum class CameraClearFlags { SolidColor = 2, Depth = 3, Nothing = 4 };

// For a component beside a camera: while it is enabled, the camera's image goes through it. Several
// run in their order on the object. When one leaves `destination` unwritten, nothing reaches the
// camera's target.
class ImageEffect {
 public:
  virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;

 protected:
  ~ImageEffect() = default;
};

struct CameraSettings {
  bool orthographic = false;
  float orthographic_size = 5;  // half the height of the view
  float field_of_view = 60;     // from bottom to top
  float near_clip = 0.3f;
  float far_clip = 1000;

  float depth = 0;
  CameraClearFlags clear_flags = CameraClearFlags::SolidColor;
  Color background_color{0, 0, 0, 1};
  int culling_mask = -1;  // a bit for each layer
  Rect rect{0, 0, 1, 1};  // as parts of the target

  Ref<RenderTexture> target_texture;  // else the screen
  // Whether the shaders of its image effects get the scene's depths as u_camera_depth.
  bool depth_texture = false;
};

class Camera final : public Component, public CameraSettings {
 public:
  // The active cameras, lowest depth first.
  static std::vector<Camera*> All();
  // The first of them that is marked as main, or that draws `layer`. Null when there is none.
  static Camera* Main();
  static Camera* ForLayer(int layer);

  bool Draws(int layer) const { return (unsigned(culling_mask) >> (layer & 31)) & 1; }
  // Takes over the other's settings, layer and place in the world.
  void CopyFrom(const Camera& other);

  // In whole pixels, inside the target.
  Rect pixel_rect() const;
  float aspect() const;

  // The object's scale has no part in these.
  Matrix4 WorldToView() const;
  Matrix4 Projection() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // It starts on the near plane.
  Ray ScreenPointToRay(Vector2 screen) const;

  // Draws now, enabled or not. Does nothing while a camera is drawing.
  void Render();

  bool is_main = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace skiff
