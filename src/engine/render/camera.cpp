/*
 * Turns a camera's settings and its object's position and rotation into matrices, and converts
 * points between world, viewport and screen. World and screen points meet in the viewport, in both
 * directions. Lens bounds the settings before a projection or conversion uses them. pixel_rect is
 * the base of the aspect and of the screen conversions, so they follow a change of target or
 * rectangle. The sorted cameras are kept by the RenderLoop slot, which enabling and disabling a
 * camera keep up to date.
 */
#include "engine/render/camera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/graphics.h"
#include "engine/render/render_loop.h"
#include "engine/scene/scene_object.h"

namespace skiff {
namespace {

// The floor for the view's size, the field of view and the perspective near plane, and the depth
// below which a point counts as lying in the camera's own plane.
constexpr float kLeast = 1e-4f;

// The settings, held to values that make a view.
struct Lens {
  explicit Lens(const Camera& camera)
      : orthographic(camera.orthographic),
        aspect(camera.aspect()),
        spread(orthographic
                   ? std::max(std::abs(camera.orthographic_size), kLeast)
                   : std::tan(glm::radians(std::clamp(camera.field_of_view, kLeast, 179.f)) / 2)),
        near(orthographic ? camera.near_clip : std::max(camera.near_clip, kLeast)),
        far(std::max(camera.far_clip, near + kLeast)) {}

  // Of the view at that distance.
  Vector2 HalfSize(float distance) const {
    // A perspective view grows with distance: with a field of view of 90 and an aspect of 2,
    // spread is tan(45°) = 1, so distance 10 gives (20, 10). An orthographic one stays the same.
    return Vector2(aspect, 1) * (orthographic ? spread : spread * distance);
  }

  // Members are initialised in this order: aspect aside, the later ones read `orthographic`, and
  // `far` reads `near`, so moving one can make it read an unset value.
  bool orthographic;
  float aspect;
  float spread;
  float near;
  float far;
};

// Never 0, so that it can divide.
Vector2 SizeOf(Rect pixels) { return glm::max(Vector2(pixels.width, pixels.height), 1.0f); }

}  // namespace

// A copy, so that a caller can walk it while cameras are enabled or disabled.
std::vector<Camera*> Camera::All() {
  const auto& cameras = Slot<RenderLoop>().SortedCameras();
  return {cameras.begin(), cameras.end()};
}

Camera* Camera::Main() {
  for (Camera* camera : Slot<RenderLoop>().SortedCameras()) {
    if (camera->is_main) return camera;
  }
  return nullptr;
}

Camera* Camera::ForLayer(int layer) {
  for (Camera* camera : Slot<RenderLoop>().SortedCameras()) {
    if (camera->Draws(layer)) return camera;
  }
  return nullptr;
}

void Camera::CopyFrom(const Camera& other) {
  // Assigns the settings part alone, so `is_main` keeps its own value.
  static_cast<CameraSettings&>(*this) = other;
  object().SetLayer(other.object().layer());
  transform().SetPosition(other.transform().position());
  transform().SetRotation(other.transform().rotation());
}

Rect Camera::pixel_rect() const {
  Vector2 size = target_texture ? Vector2(target_texture->width(), target_texture->height())
                                : Vector2(Graphics::ScreenSize());
  // Edges are rounded, not sizes, so neighbours share one: on 101 pixels, parts 0 to 0.3 and 0.3
  // to 1 become 0 to 30 and 30 to 101.
  auto to_pixels = [&](Vector2 point) { return glm::round(glm::clamp(point, 0.f, 1.f) * size); };
  Vector2 low = to_pixels({rect.x, rect.y});
  // A negative width or height ends up as 0.
  Vector2 high = glm::max(low, to_pixels({rect.x + rect.width, rect.y + rect.height}));
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

float Camera::aspect() const {
  Vector2 size = SizeOf(pixel_rect());
  return size.x / size.y;
}

Matrix4 Camera::WorldToView() const {
  Matrix4 view = glm::mat4_cast(glm::conjugate(transform().rotation()));
  // At this point `view` is a bare rotation, so this yields the rotated, negated position. The
  // conjugate inverts a unit quaternion.
  view[3] = view * Vector4(-transform().position(), 1);
  return view;
}

Matrix4 Camera::Projection() const {
  Lens lens(*this);
  // A frustum is given by its size on the near plane. The depth range is OpenGL's, from -1 to 1.
  Vector2 half = lens.HalfSize(lens.near);
  return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, lens.near, lens.far)
                      : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, lens.near, lens.far);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 view = glm::conjugate(transform().rotation()) * (world - transform().position());
  // Keeps the division away from zero, while the returned z stays exact. With a half size of 10, a
  // view x of 5 becomes 5 / 10 * 0.5 + 0.5 = 0.75.
  Vector2 half = Lens(*this).HalfSize(std::abs(view.z) < kLeast ? kLeast : view.z);
  return {Vector2(view) / half * 0.5f + 0.5f, view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  Vector3 view((Vector2(viewport) * 2.0f - 1.0f) * Lens(*this).HalfSize(viewport.z), viewport.z);
  return transform().position() + transform().rotation() * view;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  Rect pixels = pixel_rect();
  return {Vector2(pixels.x, pixels.y) + Vector2(viewport) * SizeOf(pixels), viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  Rect pixels = pixel_rect();
  return {(Vector2(screen) - Vector2(pixels.x, pixels.y)) / SizeOf(pixels), screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  Lens lens(*this);
  Vector2 viewport(ScreenToViewportPoint(Vector3(screen, 0)));
  Vector3 direction =
      orthographic ? kForward : Vector3((viewport * 2.0f - 1.0f) * lens.HalfSize(1), 1);
  return {ViewportToWorldPoint(Vector3(viewport, lens.near)),
          Normalized(transform().rotation() * direction)};
}

void Camera::Render() { Slot<RenderLoop>().DrawCamera(*this); }

void Camera::OnEnable() { Slot<RenderLoop>().Add(*this); }

void Camera::OnDisable() { Slot<RenderLoop>().Remove(*this); }

}  // namespace skiff
