// Keeps panels clear of the notch of the phones that it knows, on whichever side that is, and tells
// when the phone is turned round. On any other device it has no rectangle and changes nothing.
#pragma once

#include <functional>
#include <memory>

#include "engine/reflect/callback.h"
#include "engine/scene/scene_object.h"

namespace skiff {

class UIWidget;

class ScreenResizeManager final : public Shared {
 public:
  enum class PhoneState { None, Default, IPhoneX };

  // In pixels, with the phone turned to the left.
  struct EdgeInset {
    int Left, Bottom, Right, Top, Width, Height;
  };

  // In UI units. X and Y are the offset of its centre from the screen's.
  struct Rect final : Shared {
    float X = 0, Y = 0, Width = 0, Height = 0;
    float Left = 0, Bottom = 0, Right = 0, Top = 0;
    float ScreenWidth = 0, ScreenHeight = 0;
  };

  static constexpr char ScreenResizeManagerUpdate[] = "ScreenResizeManagerUpdate";
  static constexpr char ScreenOrientationKey[] = "ScreenOrientationKey";
  static constexpr char PhoneStateKey[] = "PhoneStateKey";
  static constexpr int ScreenFixedFill = 20;

  // Made on first use, when it measures the screen by the root at "GameRoot/UIRoot".
  static ScreenResizeManager& Instance();

  // Player preferences. The manager itself goes by the device.
  static int GetScreenOrientation();
  static void SetScreenOrientation(int value);
  static int GetPhoneState();
  static void SetPhoneState(int value);

  bool IsNeedResize() const { return left_rect_ != nullptr; }
  bool IsOrientationRight() const { return turned_right_; }
  // The safe rectangle as the phone is now held, or null.
  std::shared_ptr<Rect> GetRect() const { return turned_right_ ? right_rect_ : left_rect_; }

  // Gives the first panel on or below `obj` the safe rectangle, and updates the anchors there.
  void ResizePanel(const SceneObject& obj, bool clip) const;
  // Has the widget cover the whole screen, notch included, and `fill` more.
  void ScreenFilling(UIWidget* widget, float fill) const;
  void ForceScreenSize(UIWidget* widget) const { ScreenFilling(widget, 0); }

  void SetOnOrientationChangedCallback(Callback fn) { luaOnOrientationChanged = std::move(fn); }

  // Called in this order, once the rectangle has changed sides. The second is given itself.
  std::function<void()> OnOrientationChanged;
  Callback luaOnOrientationChanged;

 private:
  void SetUp();
  void UpdateOrientation();

  std::shared_ptr<Rect> left_rect_, right_rect_;
  bool turned_right_ = false;
};

}  // namespace skiff
