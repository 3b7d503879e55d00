// An on-screen joystick, on a widget with a collider. Its thumb follows the finger, and the widget
// is faint while idle. The widget's local position must be its place as the UI camera sees it.
#pragma once

#include <functional>

#include "engine/scene/scene_object.h"
#include "toolkit/input/ui_listener.h"

namespace skiff {

class UISprite;

class MirelJoystick final : public Component, public UIListener {
 public:
  // In the local space of the camera of the current UI event.
  static Vector3 ScreenPos_to_MirelPos(Vector2 screen_position);

  int Radius() const { return radius_; }
  // Sizes the base and the thumb too.
  void SetJoystickSize(int radius);

  // The finger's offset from the centre, and what that was before its last move.
  Vector2 JoystickAxis() const { return axis_; }
  Vector2 LastJoystickAxis() const { return last_axis_; }
  // The direction from where the press began, on the ground plane.
  Vector3 Forward() const;
  void CalculateJoystickAxis();

  bool IsPressed() const { return pressed_; }
  bool IsHolding() const { return holding_; }
  void SetActive(bool active) { IsDisable = !active; }

  void Lighting(float alpha);
  void FadeOut(float fromAlpha, float toAlpha);

  Ref<UISprite> bg;
  Ref<UISprite> thumb;
  bool IsLimitRange = true;  // keeps the axis within the radius
  float MinAlpha = 0.3f;
  bool IsDisable = false;

  std::function<void()> OnMoveStart;
  std::function<void()> OnHolding;  // in each frame between the two
  std::function<void()> OnMoveEnd;

 private:
  void OnWake() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnPause(bool /*paused*/) override { holding_ = false; }
  void OnDestroy() override { OnMoveStart = OnHolding = OnMoveEnd = nullptr; }

  void OnPress(bool pressed) override;
  void OnDragStart() override;
  void OnDrag(Vector2 delta) override;
  void OnDragEnd() override;

  Vector3 FingerOffset() const;

  int radius_ = 100;
  Vector2 axis_{0};
  Vector2 last_axis_{0};
  Vector2 press_point_{0};
  bool pressed_ = false;
  bool holding_ = false;
};

}  // namespace skiff
