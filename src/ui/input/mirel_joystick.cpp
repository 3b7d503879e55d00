/*
 * Turns the press and drag events of a widget into a joystick axis and three notifications. A
 * press records where the finger began, and each drag event moves the thumb and stores the new
 * axis beside the previous one. Between the start and the end of a drag, every frame notifies the
 * holders. Disabling by flag stops the reactions but still tracks the press.
 */
#include "ui/input/mirel_joystick.h"

#include "engine/base/notify.h"
#include "engine/render/camera.h"
#include "toolkit/controls/tween_alpha.h"
#include "toolkit/input/ui_camera.h"
#include "toolkit/widgets/ui_sprite.h"

namespace skiff {
namespace {

constexpr double kThumbShare = 0.4;
constexpr float kFadeSeconds = 0.5f;

void Place(UISprite* sprite, Vector3 position) {
  if (sprite) sprite->transform().SetLocalPosition(position);
}

}  // namespace

Vector3 MirelJoystick::ScreenPos_to_MirelPos(Vector2 screen_position) {
  Camera* camera = UICamera::current_camera();
  if (!camera) return Vector3(0);
  return camera->transform().InverseTransformPoint(
      camera->ScreenToWorldPoint({screen_position, 0}));
}

void MirelJoystick::SetJoystickSize(int radius) {
  radius_ = radius;
  if (!bg || !thumb) return;
  int diameter = ToInt(2.0 * radius);
  bg->SetDimensions(diameter, diameter);
  // A radius of 100 gives a base of 200 and a thumb of 80, taken from the size the base really
  // has.
  thumb->SetDimensions(int(bg->width() * kThumbShare), int(bg->height() * kThumbShare));
}

// Screen up becomes z: from a press at (10, 0) to an axis of (10, 50) the result is (0, 0, 1).
Vector3 MirelJoystick::Forward() const {
  Vector2 moved = axis_ - press_point_;
  return Normalized({moved.x, 0, moved.y});
}

Vector3 MirelJoystick::FingerOffset() const {
  return ScreenPos_to_MirelPos(UICamera::last_event_position()) - transform().local_position();
}

void MirelJoystick::CalculateJoystickAxis() {
  Vector3 offset = FingerOffset();
  // With a radius of 100, an offset of (120, 160) has length 200 and becomes (60, 80).
  if (IsLimitRange && glm::length(offset) > float(radius_)) {
    offset = Normalized(offset) * float(radius_);
  }
  Place(thumb, offset);
  last_axis_ = std::exchange(axis_, Vector2(offset));
}

void MirelJoystick::Lighting(float alpha) {
  // A fade that is still running would undo it.
  if (auto* fade = object().GetComponent<TweenAlpha>()) fade->SetEnabled(false);
  if (auto* widget = object().GetComponent<UIWidget>()) widget->SetAlpha(alpha);
}

void MirelJoystick::FadeOut(float fromAlpha, float toAlpha) {
  // The first alpha only decides whether there is a fade at all; it is not passed on as a start.
  if (fromAlpha != toAlpha) TweenAlpha::Begin(object(), kFadeSeconds, toAlpha);
}

void MirelJoystick::OnWake() {
  Place(bg, Vector3(0));
  Place(thumb, Vector3(0));
  SetJoystickSize(radius_);
  Lighting(MinAlpha);
}

void MirelJoystick::OnFrame() {
  if (!IsDisable && holding_ && pressed_) Notify(OnHolding);
}

// It will not hear of the release.
void MirelJoystick::OnDisable() {
  pressed_ = holding_ = false;
  Lighting(MinAlpha);
}

void MirelJoystick::OnPress(bool pressed) {
  pressed_ = pressed;
  // Press and release both end the holding, which only the start of a drag sets.
  holding_ = false;
  if (IsDisable) return;
  Vector3 offset = FingerOffset();
  Place(thumb, offset);
  press_point_ = Vector2(offset);
}

void MirelJoystick::OnDragStart() {
  holding_ = !IsDisable;
  if (IsDisable) return;
  Lighting(1);
  CalculateJoystickAxis();
  Notify(OnMoveStart);
}

void MirelJoystick::OnDrag(Vector2 /*delta*/) {
  if (IsDisable) {
    // Enabling the stick again in mid-drag does not resume the holding; that takes a new drag.
    holding_ = false;
  } else {
    CalculateJoystickAxis();
  }
}

void MirelJoystick::OnDragEnd() {
  holding_ = false;
  if (IsDisable) return;
  // Updated before the notification, so that a listener reads the final axis.
  CalculateJoystickAxis();
  FadeOut(1, MinAlpha);
  Notify(OnMoveEnd);
}

}  // namespace skiff
