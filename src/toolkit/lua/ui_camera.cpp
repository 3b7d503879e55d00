/*
 * Describes the two ends of UI input to the reflection layer: the component beside a camera that
 * sends events, and the listener that hands an object's events to script functions. The settings
 * of the former belong to each camera, whereas the state of the event in progress is static and
 * shared by all of them, so scripts read it from the class and not from an instance.
 */
#include "toolkit/input/ui_camera.h"
#include "engine/reflect/describe.h"
#include "engine/render/camera.h"
#include "toolkit/input/ui_event_listener.h"

namespace skiff {
namespace {

// Two of the static properties are lambdas because they pick one member out of a larger record,
// the last hit or the current touch; they do so afresh at each read. Of the static properties,
// `selectedObject` is the one with a setter.
const auto kUICamera =
    Describe<UICamera, Component>(
        "UICamera", "Beside a camera, sends pointer and key events to the UI objects that it sees.")
        .Stored("eventReceiverMask", &UICamera::eventReceiverMask)
        .Stored("rangeDistance", &UICamera::rangeDistance)
        .Stored("dragThreshold", &UICamera::dragThreshold)
        .Doc("In screen pixels.")
        .Stored("tooltipDelay", &UICamera::tooltipDelay)
        .StaticProperty("eventHandler", &UICamera::EventHandler)
        .Doc("The active UI camera of greatest depth.")
        .StaticProperty("current", &UICamera::current)
        .StaticProperty("currentCamera", &UICamera::current_camera)
        .StaticProperty("lastEventPosition", &UICamera::last_event_position)
        .Doc("In screen pixels from the bottom-left corner.")
        .StaticProperty("lastWorldPosition", [] { return UICamera::last_hit().point; })
        .StaticProperty("isDragging", [] { return UICamera::current_touch().dragging; })
        .StaticProperty("hoveredObject", &UICamera::hovered_object)
        .StaticProperty("selectedObject", &UICamera::selected_object, &UICamera::SetSelectedObject)
        .Static("FindCameraForLayer(layer)", &UICamera::FindCameraForLayer)
        .Static("Raycast(screenPoint)",
                [](Vector2 screen_point) {
                  // When nothing is hit, a default `UIHit` stands in, so the script gets that
                  // one's `object` and no error. The lambda returns by value, so the result
                  // outlives the temporary hit. The other details of the hit are dropped.
                  return UICamera::Raycast(screen_point).value_or(UIHit{}).object;
                })
        .Doc("The UI object that a pointer there would be over.");

// Each event is a property named like its member. A script would usually start from `Get`, since
// it works whether or not the object has a listener yet.
const auto kUIEventListener =
    Describe<UIEventListener, Component>(
        "UIEventListener",
        "Hands the events of its object to functions, each called with that object first.")
        .Static("Get(object)", &UIEventListener::Get)
        .Doc("Adds one when the object has none.")
        .Property("onSubmit", &UIEventListener::onSubmit)
        .Property("onClick", &UIEventListener::onClick)
        .Property("onDoubleClick", &UIEventListener::onDoubleClick)
        .Property("onHover", &UIEventListener::onHover)
        .Property("onPress", &UIEventListener::onPress)
        .Property("onSelect", &UIEventListener::onSelect)
        .Property("onScroll", &UIEventListener::onScroll)
        .Property("onDragStart", &UIEventListener::onDragStart)
        .Property("onDrag", &UIEventListener::onDrag)
        .Property("onDragOver", &UIEventListener::onDragOver)
        .Property("onDragOut", &UIEventListener::onDragOut)
        .Property("onDragEnd", &UIEventListener::onDragEnd)
        .Property("onDrop", &UIEventListener::onDrop)
        .Property("onKey", &UIEventListener::onKey)
        .Property("onTooltip", &UIEventListener::onTooltip);

}  // namespace
}  // namespace skiff
