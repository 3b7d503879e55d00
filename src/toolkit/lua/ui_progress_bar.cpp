/*
 * Gives scripts the progress bar, the slider and the scroll bar. Each builds on the one before, as
 * in C++, so each description lists only what its class adds: value and onChange are described
 * once, on the bar.
 */
#include "engine/reflect/describe.h"
#include "toolkit/controls/ui_scroll_bar.h"

namespace skiff {
namespace {

using Direction = UIProgressBar::FillDirection;

const auto kFillDirection =
    DescribeEnum<Direction>("UIProgressBar.FillDirection", "The way in which a bar grows.",
                            {{"LeftToRight", Direction::LeftToRight},
                             {"RightToLeft", Direction::RightToLeft},
                             {"BottomToTop", Direction::BottomToTop},
                             {"TopToBottom", Direction::TopToBottom}});

// A write to value goes through SetValue, while numberOfSteps and fillDirection name no setter.
// With numberOfSteps at 0 or 1 the value is free between 0 and 1; stepping begins at 2.
const auto kUIProgressBar =
    Describe<UIProgressBar, Component>("UIProgressBar", "Shows a value from 0 to 1.")
        .Stored("foregroundWidget", &UIProgressBar::foregroundWidget)
        .Doc("A sprite or texture at its full length, of which a part is drawn.")
        .Stored("thumb", &UIProgressBar::thumb)
        .Stored("fillDirection", &UIProgressBar::fillDirection)
        .Stored("numberOfSteps", &UIProgressBar::numberOfSteps)
        .Doc("How many values it can take; any number when less than 2.")
        .Stored("value", &UIProgressBar::value, &UIProgressBar::SetValue)
        .Property("onChange", &UIProgressBar::onChange)
        .Method("ForceUpdate()", &UIProgressBar::ForceUpdate);

const auto kUISlider =
    Describe<UISlider, UIProgressBar>(
        "UISlider", "A progress bar that follows a pointer pressed on it or on anything below it.")
        .Property("onDragFinished", &UISlider::onDragFinished);

// barSize has a setter of its own, apart from value: one is the bar's length, the other its place.
const auto kUIScrollBar =
    Describe<UIScrollBar, UISlider>("UIScrollBar", "A slider with a bar to grab.")
        .Stored("barSize", &UIScrollBar::bar_size, &UIScrollBar::SetBarSize);

}  // namespace
}  // namespace skiff
