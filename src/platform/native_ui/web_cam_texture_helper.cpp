#include "platform/native_ui/web_cam_texture_helper.h"

#include "core/log/game_debug.h"
#include "engine/base/slot.h"

namespace skiff::WebCamTextureHelper {
namespace {

constexpr int kDefaultFps = 30;

using Devices = std::vector<std::shared_ptr<WebCamDevice>>;

}  // namespace

const Devices& WebCamDevices() {
  auto& devices = Slot<std::optional<Devices>>();
  if (!devices) devices = Service<CameraHost>() ? Service<CameraHost>()->Devices() : Devices();
  return *devices;
}

WebCamTexture* GetNewWebCamTexture(int width, int height, bool only_back_camera, int fps) {
  const CameraRequest request{std::max(width, 0), std::max(height, 0), fps < 1 ? kDefaultFps : fps};
  try {
    for (const auto& device : WebCamDevices()) {
      if (only_back_camera && device->front_facing) continue;
      return &Create<WebCamTexture>(device->name, request);
    }
  } catch (const std::exception& failure) {
    GameDebug::LogException(failure);
  }
  return nullptr;
}

}  // namespace skiff::WebCamTextureHelper
