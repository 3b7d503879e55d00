#include "engine/host/web_cam_texture.h"

#include "engine/engine.h"

namespace skiff {

void WebCamTexture::Play() {
  if (playing()) return;
  if (!Service<CameraHost>()) throw std::runtime_error("this device has no camera");
  feed_ = Service<CameraHost>()->Open(device_name_, request_);
  each_frame_ = Events().input.Subscribe([this] { Refresh(); });
}

void WebCamTexture::Stop() {
  each_frame_ = {};
  feed_.reset();
}

void WebCamTexture::Refresh() {
  if (std::optional<Image> picture = feed_->TakePicture()) SetImage(std::move(*picture));
}

}  // namespace skiff
