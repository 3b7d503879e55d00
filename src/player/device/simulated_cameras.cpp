#include "player/device/simulated_cameras.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/game_time.h"

namespace skiff {
namespace {

constexpr int kMostFps = 60;
constexpr Color kBars[] = {{1, 1, 1}, {1, 1, 0}, {0, 1, 1}, {0, 1, 0},
                           {1, 0, 1}, {1, 0, 0}, {0, 0, 1}, {0, 0, 0}};

class ColorBars : public CameraFeed {
 public:
  explicit ColorBars(CameraRequest mode) : mode_(mode) {}

  std::optional<Image> TakePicture() override {
    const auto number = int64_t((Time::SinceStartup() - start_) * mode_.fps);
    if (std::exchange(last_taken_, number) == number) return std::nullopt;

    Image picture(mode_.width, mode_.height);
    for (int x = 0; x < mode_.width; ++x) {
      picture.SetPixel(x, 0, kBars[(x + number) % mode_.width * std::ssize(kBars) / mode_.width]);
    }
    for (int y = 1; y < mode_.height; ++y) {
      std::memcpy(picture.row(y), picture.row(0), size_t(mode_.width) * picture.bytes_per_pixel());
    }
    return picture;
  }

 private:
  CameraRequest mode_;
  double start_ = Time::SinceStartup();
  int64_t last_taken_ = -1;
};

int UpTo(int most, int requested) { return requested > 0 ? std::min(requested, most) : most; }

}  // namespace

std::vector<std::shared_ptr<WebCamDevice>> SimulatedCameras::Devices() {
  std::vector<std::shared_ptr<WebCamDevice>> devices;
  for (const DeviceFile::Camera& camera : cameras_) {
    WebCamDevice& device = *devices.emplace_back(std::make_shared<WebCamDevice>());
    device.name = camera.name;
    device.front_facing = camera.front_facing;
  }
  return devices;
}

std::unique_ptr<CameraFeed> SimulatedCameras::Open(const std::string& name, CameraRequest request) {
  auto camera = std::ranges::find(cameras_, name, &DeviceFile::Camera::name);
  if (camera == cameras_.end()) throw std::runtime_error("this device has no camera " + name);
  return std::make_unique<ColorBars>(CameraRequest{UpTo(camera->width, request.width),
                                                   UpTo(camera->height, request.height),
                                                   UpTo(kMostFps, request.fps)});
}

}  // namespace skiff
