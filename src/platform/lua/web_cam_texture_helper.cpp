#include "platform/native_ui/web_cam_texture_helper.h"

#include "engine/reflect/describe.h"

namespace skiff {
namespace {

const auto kWebCamTextureHelper =
    DescribeStatics("WebCamTextureHelper", "The device's cameras.")
        .StaticProperty("WebCamDevices", &WebCamTextureHelper::WebCamDevices)
        .StaticProperty("HasWebCamDevices", &WebCamTextureHelper::HasWebCamDevices)
        .Static("GetNewWebCamTexture(width, height, onlyBackCamera, fps)",
                &WebCamTextureHelper::GetNewWebCamTexture)
        .Doc("Not yet playing; nil when no camera fits. A size of 0 is any, an `fps` of 0 is 30.");

}  // namespace
}  // namespace skiff
