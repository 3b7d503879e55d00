/*
 * Lets scripts create a CameraRenderer on a copied camera and ramp floats of its material. The
 * address of an overloaded function can be taken only where the wanted type is known; kInstantiate
 * supplies that type from the parameters that vary, so each overload is bound by listing just
 * those.
 */
#include "scene/render/camera_renderer.h"

#include "engine/reflect/describe.h"
#include "engine/scene/transform.h"

namespace skiff {
namespace {

// The overload with these parameters between the material and the parent.
template <class... Settings>
constexpr CameraRenderer& (*kInstantiate)(Camera&, Material*, Settings...,
                                          Transform*) = &CameraRenderer::InstantiateFromCamera;

// Four entries share one name and differ in their argument count, from 3 to 6. For example,
// kInstantiate<int, float> selects the overload that takes camera, material, int, float and
// parent. A list that matches no overload fails to compile.
const auto kCameraRenderer =
    Describe<CameraRenderer, Component>("CameraRenderer",
                                        "Sends its camera's image through a material.")
        .Static("InstantiateFromCamera(source, material, parent)", kInstantiate<>)
        .Doc("On a copy of the source camera, which stands where the source does.")
        .Static("InstantiateFromCamera(source, material, cullingMask, parent)", kInstantiate<int>)
        .Static("InstantiateFromCamera(source, material, cullingMask, depthAdd, parent)",
                kInstantiate<int, float>)
        .Static(
            "InstantiateFromCamera(source, material, cullingMask, depthAdd, clearFlags, parent)",
            kInstantiate<int, float, CameraClearFlags>)
        .Stored("material", &CameraRenderer::material)
        .Stored("camera", &CameraRenderer::camera)
        .Method("SetEnabled(state)", &CameraRenderer::SetEnabledWithCamera)
        .Doc("Switches both the component and its camera.")
        .Method("StartPropertySet(key, begin, finish, duration, ignoreTimeScale)",
                &CameraRenderer::StartPropertySet)
        .Doc("Ramps a float of the material up or down, in place of the running ramp.")
        .Method("StartPropertyGrow(key, begin, finish, duration, ignoreTimeScale)",
                &CameraRenderer::StartPropertyGrow)
        .Method("StartPropertyReduce(key, begin, finish, duration, ignoreTimeScale)",
                &CameraRenderer::StartPropertyReduce);

}  // namespace
}  // namespace skiff
