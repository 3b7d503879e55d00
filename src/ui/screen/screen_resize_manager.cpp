/*
 * Works out the safe rectangle of a known phone once, for both ways of holding it, and checks the
 * orientation from a timer to swap between the two. SetUp recognises the device; ResizePanel and
 * ScreenFilling then use whichever rectangle is current and return early when there is none.
 */
#include "ui/screen/screen_resize_manager.h"

#include "core/timers/js_timer.h"
#include "engine/base/text.h"
#include "engine/host/host.h"
#include "engine/host/preferences.h"
#include "toolkit/layout/ui_root.h"
#include "toolkit/panels/ui_panel.h"
#include "toolkit/widgets/ui_widget.h"

namespace skiff {
namespace {

using PhoneState = ScreenResizeManager::PhoneState;
using EdgeInset = ScreenResizeManager::EdgeInset;
using SafeRect = ScreenResizeManager::Rect;

// The numbers follow EdgeInset's order: 110 on the left, 0 for the other three edges, then 2436 by
// 1125 for the whole screen. A phone added here also has to be recognised by CurrentPhone.
constexpr std::pair<PhoneState, EdgeInset> kPhoneEdgeInsets[] = {
    {PhoneState::IPhoneX, {110, 0, 0, 0, 2436, 1125}},
};

PhoneState CurrentPhone() {
  const std::string& model = Host::Current().device_model;
  bool notched = Contains(model, "iPhone10,3") || Contains(model, "iPhone10,6");
  return notched ? PhoneState::IPhoneX : PhoneState::Default;
}

// Any orientation but LandscapeRight counts as turned left, portrait included.
bool IsTurnedRight() {
  return Host::Current().screen.orientation == ScreenOrientation::LandscapeRight;
}

std::shared_ptr<SafeRect> RectOf(const EdgeInset& inset) {
  SceneObject* root = SceneObject::Find("GameRoot/UIRoot");
  // Without the root the factor is 1, so the rectangle stays in pixels.
  float pixel = root ? UIRoot::GetPixelSizeAdjustment(*root) : 1;
  auto units = [pixel](int pixels) { return pixel * float(pixels); };
  const Screen& screen = Host::Current().screen;

  auto rect = std::make_shared<SafeRect>();
  // Half the difference of the insets is how far the centre moves: 110 on the left and 0 on the
  // right, at a factor of 1, give 55.
  rect->X = units(inset.Left - inset.Right) / 2;
  rect->Y = units(inset.Bottom - inset.Top) / 2;
  rect->Width = units(screen.width - (inset.Left - inset.Right));
  rect->Height = units(screen.height - (inset.Top - inset.Bottom));
  rect->Left = units(inset.Left);
  rect->Bottom = units(inset.Bottom);
  rect->Right = units(inset.Right);
  rect->Top = units(inset.Top);
  rect->ScreenWidth = units(inset.Width);
  rect->ScreenHeight = units(inset.Height);
  return rect;
}

// A half turn takes the notch to the other side: X goes from 55 to -55 and the 110 moves from Left
// to Right, while the sizes stay. The original is copied because both rectangles are kept.
std::shared_ptr<SafeRect> Flipped(const SafeRect& original) {
  auto rect = std::make_shared<SafeRect>(original);
  rect->X = -rect->X;
  rect->Y = -rect->Y;
  std::swap(rect->Left, rect->Right);
  std::swap(rect->Bottom, rect->Top);
  return rect;
}

}  // namespace

ScreenResizeManager& ScreenResizeManager::Instance() {
  auto& instance = Slot<std::shared_ptr<ScreenResizeManager>>();
  if (!instance) {
    instance = std::make_shared<ScreenResizeManager>();
    // The slot is filled first, so a call to Instance during SetUp finds this object and does not
    // make a second one.
    instance->SetUp();
  }
  return *instance;
}

void ScreenResizeManager::SetUp() {
  turned_right_ = IsTurnedRight();
  for (const auto& [phone, inset] : kPhoneEdgeInsets) {
    // A device without an entry gets neither rectangles nor a timer, so `turned_right_` keeps the
    // value read above.
    if (phone != CurrentPhone()) continue;
    left_rect_ = RectOf(inset);
    right_rect_ = Flipped(*left_rect_);
    JSTimer::Instance().SetupTimer(ScreenResizeManagerUpdate,
                                   {this, &ScreenResizeManager::UpdateOrientation});
  }
}

void ScreenResizeManager::UpdateOrientation() {
  if (turned_right_ == IsTurnedRight()) return;
  turned_right_ = !turned_right_;
  // Calls a copy, which stays alive even if the callback replaces or clears OnOrientationChanged.
  if (auto callback = OnOrientationChanged) callback();
  luaOnOrientationChanged(luaOnOrientationChanged);
}

int ScreenResizeManager::GetScreenOrientation() {
  return Preferences::GetInt(ScreenOrientationKey);
}

void ScreenResizeManager::SetScreenOrientation(int value) {
  Preferences::SetInt(ScreenOrientationKey, value);
}

int ScreenResizeManager::GetPhoneState() {
  return Preferences::GetInt(PhoneStateKey, int(PhoneState::Default));
}

void ScreenResizeManager::SetPhoneState(int value) { Preferences::SetInt(PhoneStateKey, value); }

void ScreenResizeManager::ResizePanel(const SceneObject& obj, bool clip) const {
  std::shared_ptr<Rect> rect = GetRect();
  UIPanel* panel = obj.GetComponentInChildren<UIPanel>();
  if (!rect || !panel) return;

  panel->clipping = clip ? UIPanel::Clipping::SoftClip : UIPanel::Clipping::ConstrainButDontClip;
  panel->SetRect(rect->X, rect->Y, rect->Width, rect->Height);
  // Comes after SetRect so that the anchors are worked out against the panel's new rectangle.
  for (UIRect* element : obj.GetComponentsInChildren<UIRect>(Inactive::Include)) {
    element->UpdateAnchors();
  }
}

void ScreenResizeManager::ScreenFilling(UIWidget* widget, float fill) const {
  std::shared_ptr<Rect> rect = GetRect();
  if (!rect || !widget) return;
  Vector2 size = Vector2(rect->ScreenWidth, rect->ScreenHeight) + fill;
  // A size of 2456 by 1145 with a pivot offset of (0.5, 0.5) gives the corner (-1228, -572.5), so
  // the area is centred on the pivot.
  Vector2 corner = -widget->pivot_offset() * size;
  widget->SetRect(corner.x, corner.y, size.x, size.y);
}

}  // namespace skiff
