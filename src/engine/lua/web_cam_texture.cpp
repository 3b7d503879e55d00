/*
 * Binds the script names of the device's cameras and of the texture that shows their picture,
 * during static initialisation.
 */
#include "engine/host/web_cam_texture.h"

#include "engine/reflect/describe.h"

namespace skiff {
namespace {

// The lambdas return by value, so a script gets its own copy of the name and not a reference into
// the device record.
const auto kWebCamDevice =
    Describe<WebCamDevice>("WebCamDevice", "A camera of the device.")
        .Property("name", [](WebCamDevice& device) { return device.name; })
        .Property("isFrontFacing", [](WebCamDevice& device) { return device.front_facing; });

// The requested sizes and rate are read from the stored request, so they tell what was asked for,
// which need not be what the camera delivers.
const auto kWebCamTexture =
    Describe<WebCamTexture, Texture>("WebCamTexture", "What a camera of the device sees.")
        .Property("deviceName", &WebCamTexture::device_name)
        .Property("requestedWidth", [](WebCamTexture& texture) { return texture.request().width; })
        .Doc("0 leaves the choice to the camera.")
        .Property("requestedHeight",
                  [](WebCamTexture& texture) { return texture.request().height; })
        .Property("requestedFPS", [](WebCamTexture& texture) { return texture.request().fps; })
        .Property("isPlaying", &WebCamTexture::playing)
        .Method("Play()", &WebCamTexture::Play)
        .Method("Stop()", &WebCamTexture::Stop)
        .Doc("The last picture stays.");

}  // namespace
}  // namespace skiff
