// Stands in for a phone, as a device file describes it. Each step follows the desktop's own and
// overrides it, so sound and crash reports stay the desktop's.
#pragma once

#include "player/device/device_file.h"

namespace skiff {

class SimulatedDevice {
 public:
  // Throws `FormatError` with one line that names the file.
  explicit SimulatedDevice(const std::string& path) : file_(DeviceFile::Read(path)) {}

  // Before the engine exists, and after the host's folders are set.
  void Fill(Host& host) const;
  // Once it does. The services do not need this object afterwards.
  void ProvideServices() const;

 private:
  DeviceFile file_;
};

}  // namespace skiff
