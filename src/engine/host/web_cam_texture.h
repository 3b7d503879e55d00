// A texture that shows what a camera of the device sees, from `Play` to `Stop`.
#pragma once

#include "engine/base/signal.h"
#include "engine/host/camera_host.h"
#include "engine/render/texture.h"

namespace skiff {

class WebCamTexture : public Texture {
 public:
  WebCamTexture(std::string device_name, CameraRequest request)
      : device_name_(std::move(device_name)), request_(request) {}

  const std::string& device_name() const { return device_name_; }
  const CameraRequest& request() const { return request_; }

  // Throws when the camera cannot be opened.
  void Play();
  // The last picture stays.
  void Stop();
  bool playing() const { return feed_ != nullptr; }

 private:
  void Refresh();

  std::string device_name_;
  CameraRequest request_;
  std::unique_ptr<CameraFeed> feed_;
  Subscription each_frame_;
};

}  // namespace skiff
