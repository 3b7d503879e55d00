#include "engine/render/camera.h"

#include "engine/lua/geometry.h"
#include "engine/reflect/describe.h"

namespace skiff {
namespace {

using enum CameraClearFlags;

const auto kClearFlags = DescribeEnum<CameraClearFlags>(
    "CameraClearFlags", "What a camera clears before it draws.",
    {{"SolidColor", SolidColor}, {"Depth", Depth}, {"Nothing", Nothing}});

const auto kCamera =
    Describe<Camera, Component>(
        "Camera",
        "Draws the renderers of some layers. Screen points are pixels from the bottom left, "
        "viewport points run from 0 to 1, and the z of both is the distance in front of the "
        "camera.")
        .StaticProperty("main", &Camera::Main)
        .Doc("The first active camera with `isMain` set.")
        .StaticProperty("allCameras", &Camera::All)
        .Stored("isMain", &Camera::is_main)
        .Stored("orthographic", &Camera::orthographic)
        .Stored("orthographicSize", &Camera::orthographic_size)
        .Doc("Half the height of the view.")
        .Stored("fieldOfView", &Camera::field_of_view)
        .Doc("In degrees, from bottom to top.")
        .Stored("nearClipPlane", &Camera::near_clip)
        .Stored("farClipPlane", &Camera::far_clip)
        .Stored("depth", &Camera::depth)
        .Doc("Cameras of lower depth draw first.")
        .Stored("clearFlags", &Camera::clear_flags)
        .Stored("backgroundColor", &Camera::background_color)
        .Stored("cullingMask", &Camera::culling_mask)
        .Doc("A bit for each layer that it draws; -1 for all.")
        .Stored("rect", &Camera::rect)
        .Doc("Where it draws, as parts of its target.")
        .Stored("targetTexture", &Camera::target_texture)
        .Stored("depthTexture", &Camera::depth_texture)
        .Doc("Whether the shaders of its image effects get the scene's depths as u_camera_depth.")
        .Property("pixelRect", &Camera::pixel_rect)
        .Property("aspect", &Camera::aspect)
        .Method("WorldToScreenPoint(point)", &Camera::WorldToScreenPoint)
        .Method("WorldToViewportPoint(point)", &Camera::WorldToViewportPoint)
        .Method("ScreenToWorldPoint(point)", &Camera::ScreenToWorldPoint)
        .Method("ScreenToViewportPoint(point)", &Camera::ScreenToViewportPoint)
        .Method("ViewportToWorldPoint(point)", &Camera::ViewportToWorldPoint)
        .Method("ViewportToScreenPoint(point)", &Camera::ViewportToScreenPoint)
        .Method("ScreenPointToRay(point)", &Camera::ScreenPointToRay)
        .Method("CopyFrom(other)", &Camera::CopyFrom)
        .Doc("Takes over the other's settings, layer and place in the world.")
        .Method("Render()", &Camera::Render)
        .Doc("Draws now, enabled or not.");

}  // namespace
}  // namespace skiff
