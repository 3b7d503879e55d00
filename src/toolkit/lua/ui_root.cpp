/*
 * Gives scripts the root that scales a UI to the screen, and the simple anchor that pins an object
 * to a target.
 */
#include "toolkit/layout/ui_root.h"
#include "engine/reflect/describe.h"
#include "toolkit/layout/ui_anchor.h"
#include "toolkit/lua/anchors.h"

namespace skiff {
namespace {

using Scaling = UIRoot::Scaling;

// For a manual size of 1280 by 720 on a screen of 1600 by 1200 pixels, FixedHeight makes the
// screen 720 units high and FixedWidth 960. Fit has to show the whole manual size and so takes
// 960, while Fill takes 720 and loses some of the width.
const auto kScaling =
    DescribeEnum<Scaling>("UIRoot.Scaling",
                          "A unit is a pixel; or the screen has the manual height, has the manual "
                          "width, shows all of the manual size, or is covered by it.",
                          {{"PixelPerfect", Scaling::PixelPerfect},
                           {"FixedHeight", Scaling::FixedHeight},
                           {"FixedWidth", Scaling::FixedWidth},
                           {"Fit", Scaling::Fit},
                           {"Fill", Scaling::Fill}});

// The two derived values go together: with 960 units on 1200 pixels, activeHeight is 960 and
// pixelSizeAdjustment 0.8. Neither has a setter here, so scripts change them through the style and
// the manual size.
const auto kUIRoot =
    Describe<UIRoot, Component>("UIRoot",
                                "Scales a UI to the screen, for an orthographic camera of size 1.")
        .Stored("scalingStyle", &UIRoot::scalingStyle)
        .Stored("manualWidth", &UIRoot::manualWidth)
        .Stored("manualHeight", &UIRoot::manualHeight)
        .Property("activeHeight", &UIRoot::active_height)
        .Doc("The height of the screen in UI units.")
        .Property("pixelSizeAdjustment", &UIRoot::pixel_size_adjustment)
        .Doc("The size of a screen pixel in UI units.")
        .Static("GetPixelSizeAdjustment(object)", &UIRoot::GetPixelSizeAdjustment);

// With runOnlyOnce set, Reposition is the way to place the object again after its target has
// moved.
const auto kUIAnchor =
    Describe<UIAnchor, Component>("UIAnchor",
                                  "Pins its object to a corner, a side or the centre of a target.")
        .Stored("target", &UIAnchor::target)
        .Doc("\"parent\", \"screen\" or an object.")
        .Stored("side", &UIAnchor::side)
        .Stored("offset", &UIAnchor::offset)
        .Stored("runOnlyOnce", &UIAnchor::runOnlyOnce)
        .Method("Reposition()", &UIAnchor::Reposition);

}  // namespace
}  // namespace skiff
