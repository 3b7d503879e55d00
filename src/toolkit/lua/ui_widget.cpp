/*
 * Gives scripts the widget, the base of labels, sprites and textures, with its size, pivot,
 * colour, depth and hooks for hits and drawing.
 */
#include "toolkit/widgets/ui_widget.h"
#include "engine/reflect/describe.h"
#include "engine/render/material.h"
#include "toolkit/panels/ui_panel.h"

namespace skiff {
namespace {

using Source = UIWidget::AspectRatioSource;

// BasedOnWidth makes the height follow the width and BasedOnHeight the reverse; with Free each
// keeps its own value.
const auto kAspectRatioSource =
    DescribeEnum<Source>("UIWidget.AspectRatioSource", "Which size the other one follows from.",
                         {{"Free", Source::Free},
                          {"BasedOnWidth", Source::BasedOnWidth},
                          {"BasedOnHeight", Source::BasedOnHeight}});

// Take a widget 100 wide at x 0 with its pivot in the centre, which spans -50 to 50. Setting pivot
// to Left makes it span 0 to 100, while SetPivotInPlace(Left) moves the object to -50 and keeps
// the span. Widgets of equal depth are grouped by material and texture when UIBatcher sorts them,
// so overlapping widgets that must be drawn in a certain order need different depths. SetRect
// takes the bottom-left corner wherever the pivot is.
const auto kUIWidget =
    Describe<UIWidget, UIRect>("UIWidget", "A rectangle of the UI. By itself it draws nothing.")
        .Stored("width", &UIWidget::width, &UIWidget::SetWidth)
        .Stored("height", &UIWidget::height, &UIWidget::SetHeight)
        .Stored("aspectRatio", &UIWidget::aspect_ratio, &UIWidget::SetAspectRatio)
        .Stored("keepAspectRatio", &UIWidget::keepAspectRatio)
        .Stored("pivot", &UIWidget::pivot, &UIWidget::SetPivot)
        .Doc("The point of the rectangle that lies at the object's position.")
        .Stored("color", &UIWidget::color, &UIWidget::SetColor)
        .Stored("depth", &UIWidget::depth, &UIWidget::SetDepth)
        .Doc("Within a panel, a greater depth is drawn later and hit first.")
        .Stored("autoResizeBoxCollider", &UIWidget::autoResizeBoxCollider)
        .Property("panel", &UIWidget::panel)
        .Property("isVisible", &UIWidget::is_visible)
        .Property("raycastDepth", &UIWidget::raycast_depth)
        .Property("hitCheck", &UIWidget::hitCheck)
        .Doc("Given a world point, says whether a pointer there hits the widget.")
        .Property("onRender", &UIWidget::onRender)
        .Doc("Called in each frame in which it is drawn, with the material of its draw call.")
        .Method("SetDimensions(width, height)", &UIWidget::SetDimensions)
        .Method("SetRect(x, y, width, height)", &UIWidget::SetRect)
        .Doc("The bottom-left corner and the size, in the space of its parent.")
        .Method("SetPivotInPlace(pivot)", &UIWidget::SetPivotInPlace)
        .Doc("Moves the object too, so that the rectangle stays where it is.")
        .Method("MakePixelPerfect()", &UIWidget::MakePixelPerfect)
        .Doc("Takes the size of what it shows.")
        .Method("MarkAsChanged()", &UIWidget::MarkAsChanged);

}  // namespace
}  // namespace skiff
