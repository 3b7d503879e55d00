/*
 * Gives scripts what widgets and panels share: alpha, corners and anchors, with the enums for
 * pivots, edges and the time at which anchors are applied.
 */
#include "engine/reflect/describe.h"
#include "engine/render/camera.h"
#include "toolkit/lua/anchors.h"
#include "toolkit/panels/ui_panel.h"

namespace skiff {
namespace {

// Named under UIWidget for scripts, though the C++ type stands on its own.
const auto kPivot = DescribeEnum<UIPivot>("UIWidget.Pivot", "A corner, a side or the centre.",
                                          {{"TopLeft", UIPivot::TopLeft},
                                           {"Top", UIPivot::Top},
                                           {"TopRight", UIPivot::TopRight},
                                           {"Left", UIPivot::Left},
                                           {"Center", UIPivot::Center},
                                           {"Right", UIPivot::Right},
                                           {"BottomLeft", UIPivot::BottomLeft},
                                           {"Bottom", UIPivot::Bottom},
                                           {"BottomRight", UIPivot::BottomRight}});

const auto kEdge = DescribeEnum<UIEdge>("UIRect.Edge", "An edge of a rectangle.",
                                        {{"Left", UIEdge::Left},
                                         {"Bottom", UIEdge::Bottom},
                                         {"Right", UIEdge::Right},
                                         {"Top", UIEdge::Top}});

const auto kAnchorUpdate = DescribeEnum<UIRect::AnchorUpdate>(
    "UIRect.AnchorUpdate", "When anchors are applied: once for each enabling, or in every frame.",
    {{"OnEnable", UIRect::AnchorUpdate::OnEnable}, {"OnUpdate", UIRect::AnchorUpdate::OnUpdate}});

// An alpha of 0.5 below a panel of 0.8 gives a finalAlpha of 0.4. Anchor offsets all count in the
// same direction, so against a target from x 0 to 200, a left of 10 and a right of -10 make a
// rectangle from 10 to 190. With `at` 0.5 and `offset` 5, an edge lies at 105. When updateAnchors
// is OnEnable, a later change of the target is followed only after UpdateAnchors or another
// enabling.
const auto kUIRect =
    Describe<UIRect, Component>("UIRect", "What widgets and panels have in common.")
        .Stored("alpha", &UIRect::alpha, &UIRect::SetAlpha)
        .Property("finalAlpha", &UIRect::final_alpha)
        .Doc("Its own alpha times that of every widget and panel above it.")
        .Property("localRect", &UIRect::local_rect)
        .Property("worldCorners",
                  [](const UIRect& self) {
                    // Held in a local so that begin and end belong to the same sequence; two calls
                    // could give iterators into two different ones.
                    auto corners = self.WorldCorners();
                    // The parentheses matter: with braces the deduced type would be a vector
                    // holding the two iterators instead of the corners. The result is a copy, so
                    // changing it does not move the rectangle.
                    return std::vector(corners.begin(), corners.end());
                  })
        .Doc("Bottom-left, top-left, top-right, bottom-right.")
        .Property("anchorCamera", &UIRect::anchor_camera)
        .Stored("anchors", &UIRect::anchors, &UIRect::SetAnchors)
        .Doc(
            "A table of `to` (\"parent\", \"screen\" or an object), `stretch` (a margin for every "
            "edge) and `left`, `bottom`, `right`, `top`: each an offset from the same edge of the "
            "target, or a table of `offset`, `at` (0 to 1 across the target) and `to`.")
        .Stored("updateAnchors", &UIRect::updateAnchors)
        .Property("isAnchored", &UIRect::is_anchored)
        .Method("SetAnchorOffset(edge, offset)", &UIRect::SetAnchorOffset)
        .Method("UpdateAnchors()", &UIRect::UpdateAnchors)
        .Doc("Applies them now rather than before the next drawing.");

}  // namespace
}  // namespace skiff
