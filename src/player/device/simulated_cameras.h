// The cameras of the simulated device. They see colour bars that drift sideways.
#pragma once

#include "engine/host/camera_host.h"
#include "player/device/device_file.h"

namespace skiff {

class SimulatedCameras : public CameraHost {
 public:
  explicit SimulatedCameras(std::vector<DeviceFile::Camera> cameras)
      : cameras_(std::move(cameras)) {}

  std::vector<std::shared_ptr<WebCamDevice>> Devices() override;
  // The picture is no larger than the camera's own size.
  std::unique_ptr<CameraFeed> Open(const std::string& name, CameraRequest request) override;

 private:
  std::vector<DeviceFile::Camera> cameras_;
};

}  // namespace skiff
