// The device's cameras. The host is a `Service`; a device without cameras provides none. Main
// thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/reflected.h"
#include "engine/render/image.h"

namespace skiff {

struct WebCamDevice : Shared {
  std::string name;
  bool front_facing = false;
};

// A camera comes as close to this as it can. 0 leaves the choice to it.
struct CameraRequest {
  int width = 0;
  int height = 0;
  int fps = 0;
};

// A running camera. It stops when this is dropped.
class CameraFeed {
 public:
  virtual ~CameraFeed() = default;

  // The latest picture, when there has been one since the last call.
  virtual std::optional<Image> TakePicture() = 0;
};

class CameraHost {
 public:
  virtual ~CameraHost() = default;

  virtual std::vector<std::shared_ptr<WebCamDevice>> Devices() = 0;
  // Throws when there is no such camera.
  virtual std::unique_ptr<CameraFeed> Open(const std::string& name, CameraRequest request) = 0;
};

}  // namespace skiff
