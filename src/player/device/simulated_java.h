// The Java host and channel SDK of the simulated device: answers calls as the device file says.
#pragma once

#include "engine/host/scripted_java.h"
#include "player/device/device_file.h"

namespace skiff {

class SimulatedJava {
 public:
  // Sends a native message when it is due. `argument` takes the place of "{argument}" in its text.
  static void Send(const DeviceFile::Message& message, const std::string& argument = "");

  explicit SimulatedJava(std::map<std::string, DeviceFile::JavaMethod> methods)
      : methods_(std::move(methods)) {}

  // A method that the file leaves out does nothing and gives false, 0 or null.
  JavaValue Answer(const JavaCall& call);

 private:
  std::map<std::string, DeviceFile::JavaMethod> methods_;
};

}  // namespace skiff
