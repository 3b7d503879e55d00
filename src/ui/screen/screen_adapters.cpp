/*
 * Sizes a widget from the screen's pixels, converted to UI units, and picks the leading side by
 * comparing the screen's shape with a reference aspect. The components differ in which of these
 * steps they use, in the margin and in when they run; without a widget they do nothing.
 */
#include "ui/screen/screen_adapters.h"

#include "engine/host/host.h"
#include "toolkit/layout/ui_root.h"
#include "toolkit/widgets/ui_widget.h"

namespace skiff {
namespace {

using Side = UIWidget::AspectRatioSource;

Side LeadingSide(float aspect) {
  const Screen& screen = Host::Current().screen;
  // With an aspect of 0.5625, a screen of 1080 by 1920 compares 1080 with 1080, and the tie goes
  // to the width; 1080 by 2340 gives 1316.25, so the height leads.
  bool wide = aspect * float(screen.height) <= float(screen.width);
  return wide ? Side::BasedOnWidth : Side::BasedOnHeight;
}

void SpanScreen(const SceneObject& object, Side side, float margin) {
  auto* widget = object.GetComponent<UIWidget>();
  if (!widget) return;
  const Screen& screen = Host::Current().screen;
  // The margin is added after scaling and so is in UI units: 1080 by 1920 at 0.5 with a margin of
  // 20 gives 560 by 980.
  Vector2 size =
      Vector2(screen.width, screen.height) * UIRoot::GetPixelSizeAdjustment(object) + margin;
  widget->keepAspectRatio = side;
  widget->SetDimensions(ToInt(size.x), ToInt(size.y));
}

}  // namespace

void AutoAspectOnWidthOrHeight::OnWake() {
  if (auto* widget = object().GetComponent<UIWidget>()) {
    widget->keepAspectRatio = LeadingSide(aspect);
  }
}

void AutoBasedOnWidthOrHeight::OnWake() { SpanScreen(object(), LeadingSide(aspect), 20); }

// OnWake calls this as well. The size comes from the screen and not from the widget, so a second
// run does not add the margin twice.
void AutoBasedOnWidthOrHeightLogin::OnStart() { SpanScreen(object(), LeadingSide(aspect), 10); }

void AutoBasedOnFullHeight::OnStart() { SpanScreen(object(), Side::BasedOnHeight, 10); }

void AutoBasedOnFullWidth::OnStart() { SpanScreen(object(), Side::BasedOnWidth, 10); }

void LogoAutoLocation::OnStart() {
  auto* widget = object().GetComponent<UIWidget>();
  if (!widget) return;
  widget->SetPivot(UIPivot::Center);
  transform().SetLocalPosition({0, 120, 0});
}

}  // namespace skiff
