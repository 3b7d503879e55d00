/*
 * Describes the fade component and its end behaviour to the reflection layer, through constants
 * whose initialisers do the work.
 */
#include "toolkit/controls/tween_alpha.h"
#include "engine/reflect/describe.h"

namespace skiff {
namespace {

using Style = TweenAlpha::Style;

const auto kStyle = DescribeEnum<Style>(
    "TweenAlpha.Style", "What a fade does at its end.",
    {{"Once", Style::Once}, {"Loop", Style::Loop}, {"PingPong", Style::PingPong}});

// The settings of the fade are bound straight to members, so assigning one runs no code of the
// component. The argument names in a signature string are plain text and have to be kept in step
// with the method by hand.
const auto kTweenAlpha =
    Describe<TweenAlpha, Component>(
        "TweenAlpha", "Fades the widget or panel of its object, in unscaled time, while enabled.")
        .Static("Begin(object, duration, alpha)", &TweenAlpha::Begin)
        .Doc("Fades once from the present alpha.")
        .Stored("from", &TweenAlpha::from)
        .Stored("to", &TweenAlpha::to)
        .Stored("duration", &TweenAlpha::duration)
        .Stored("delay", &TweenAlpha::delay)
        .Stored("style", &TweenAlpha::style)
        .Property("onFinished", &TweenAlpha::onFinished)
        .Method("Play(forward)", &TweenAlpha::Play)
        .Method("ResetToBeginning()", &TweenAlpha::ResetToBeginning);

}  // namespace
}  // namespace skiff
