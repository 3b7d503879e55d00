/*
 * Describes to scripts a component that stacks cameras on a host. Scripts call by the strings
 * given here, so changing the spelling of one breaks its callers.
 */
#include "scene/render/attach_camera_handler.h"

#include "engine/reflect/describe.h"

namespace skiff {
namespace {

using Handler = AttachCameraHandler;

// SetEnabled is bound to SetCamerasEnabled and so switches the attached cameras, although the
// Component base has a SetEnabled of its own for the component.
const auto kAttachCameraHandler =
    Describe<Handler, Component>("AttachCameraHandler", "Stacks further cameras on a host camera.")
        .Stored("camera", &Handler::camera)
        .Stored("bgCamera", &Handler::bgCamera)
        .Doc("The camera of the stack that clears the background.")
        .Stored("attachCameras", &Handler::attachCameras)
        .Method("NewAttachCamera(layerMask, depth)", &Handler::NewAttachCamera)
        .Method("SetRect(rect)", &Handler::SetRect)
        .Doc("Of the attached cameras, not of the host; so are the next two.")
        .Method("SetEnabled(enabled)", &Handler::SetCamerasEnabled)
        .Method("SetFieldOfView(fieldOfView)", &Handler::SetFieldOfView)
        .Method("SetBackgroudColor(color)", &Handler::SetBackgroudColor)
        .Method("GetBackgroundColor()", &Handler::GetBackgroundColor);

}  // namespace
}  // namespace skiff
