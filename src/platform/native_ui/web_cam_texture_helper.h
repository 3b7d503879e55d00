// The device's cameras, and a live texture from one of them.
#pragma once

#include "engine/host/web_cam_texture.h"

namespace skiff::WebCamTextureHelper {

// Read on first use and kept.
const std::vector<std::shared_ptr<WebCamDevice>>& WebCamDevices();
inline bool HasWebCamDevices() { return !WebCamDevices().empty(); }

// For the first camera that fits, and not yet playing; null when none fits. A size below 1 leaves
// the choice to the camera, and a rate below 1 is 30.
WebCamTexture* GetNewWebCamTexture(int width, int height, bool only_back_camera, int fps);

}  // namespace skiff::WebCamTextureHelper
