/*
 * Describes to the reflection layer the component that centres a scroll view on a child.
 */
#include "toolkit/scrolling/ui_center_on_child.h"
#include "engine/reflect/describe.h"

namespace skiff {
namespace {

// Two notifications exist side by side: `onCenter` is a property for the start of the movement,
// the function given to `SetCallback` is for its end. `onFinished` is a method here, unlike the
// property of that name on `TweenAlpha`, so it is called and not assigned.
const auto kUICenterOnChild =
    Describe<UICenterOnChild, Component>(
        "UICenterOnChild",
        "Makes the scroll view above it come to rest with one of its children in the centre.")
        .Stored("springStrength", &UICenterOnChild::springStrength)
        .Property("centeredObject", &UICenterOnChild::centered_object)
        .Property("onCenter", &UICenterOnChild::onCenter)
        .Doc("Called with the chosen child as the view sets off.")
        .Method("Recenter()", &UICenterOnChild::Recenter)
        .Method("CenterOn(target)", &UICenterOnChild::CenterOn)
        .Method("SetCallback(callback)", &UICenterOnChild::SetCallback)
        .Doc("Called whenever the view has arrived.")
        .Method("onFinished()", &UICenterOnChild::onFinished)
        .Doc("Calls that callback now.")
        .Method("RemoveForObject()", &UICenterOnChild::RemoveForObject)
        .Doc("Detaches it from its scroll view.");

}  // namespace
}  // namespace skiff
