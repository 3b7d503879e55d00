#include "engine/reflect/callback.h"
#include "engine/reflect/describe.h"
#include "toolkit/widgets/ui_sprite.h"
#include "ui/input/mirel_joystick.h"
#include "ui/input/swipe_event_handler.h"

namespace skiff {
namespace {

using Swipe = SwipeEventHandler;

const auto kJoystick =
    Describe<MirelJoystick, Component>("MirelJoystick",
                                       "An on-screen joystick, on a widget with a collider.")
        .Stored("bg", &MirelJoystick::bg)
        .Stored("thumb", &MirelJoystick::thumb)
        .Stored("Radius", &MirelJoystick::Radius, &MirelJoystick::SetJoystickSize)
        .Stored("IsLimitRange", &MirelJoystick::IsLimitRange)
        .Doc("Keeps the axis within the radius.")
        .Stored("MinAlpha", &MirelJoystick::MinAlpha)
        .Doc("The widget's alpha while idle.")
        .Property("IsDisable", &MirelJoystick::IsDisable)
        .Property("IsPressed", &MirelJoystick::IsPressed)
        .Property("IsHolding", &MirelJoystick::IsHolding)
        .Property("JoystickAxis", &MirelJoystick::JoystickAxis)
        .Doc("The finger's offset from the centre.")
        .Property("LastJoystickAxis", &MirelJoystick::LastJoystickAxis)
        .Property("Forward", &MirelJoystick::Forward)
        .Doc("The direction from where the press began, on the ground plane.")
        .Property("OnMoveStart", &MirelJoystick::OnMoveStart)
        .Property("OnHolding", &MirelJoystick::OnHolding)
        .Doc("Called in each frame of a drag.")
        .Property("OnMoveEnd", &MirelJoystick::OnMoveEnd);

const auto kSwipe =
    Describe<Swipe, Component>("SwipeEventHandler",
                               "Reports a quick, straight swipe that starts on its object.")
        .Stored(
            "validDirections", [](const Swipe& swipe) { return swipe.validDirections; },
            [](Swipe& swipe, const Value& flags) {
              bool named = flags.is(Value::Kind::Text);
              swipe.validDirections =
                  named ? FromValue<Swipe::SwipeDirection>(flags) : FromValue<int>(flags);
            })
        .Doc("A `SwipeDirection`, or the sum of several. At first there is none.")
        .Stored("minDistance", &Swipe::minDistance)
        .Doc("A step of the drag that is shorter, in pixels, is passed over.")
        .Stored("minVelocity", &Swipe::minVelocity)
        .Doc("A step's length over the seconds since the press; a slower one fails the swipe.")
        .Stored("directionTolerance", &Swipe::directionTolerance)
        .Stored("target", &Swipe::target)
        .Doc("Is sent the message `methodName` with the direction.")
        .Stored("methodName", &Swipe::methodName)
        .Property("onSwipe", &Swipe::onSwipe)
        .Doc("Called on release, with the direction.");

const auto kDirection = DescribeEnum<Swipe::SwipeDirection>("SwipeEventHandler.SwipeDirection",
                                                            "The ways of a swipe, as flags.",
                                                            {{"None", Swipe::None},
                                                             {"Right", Swipe::Right},
                                                             {"Left", Swipe::Left},
                                                             {"Up", Swipe::Up},
                                                             {"Down", Swipe::Down},
                                                             {"Horizontal", Swipe::Horizontal},
                                                             {"Vertical", Swipe::Vertical},
                                                             {"All", Swipe::All}});

}  // namespace
}  // namespace skiff
