// Drives a development scene through `TestLuaMain`. It calls the functions of the global table
// "testmain": which map to load, how many items to place, and how fast to run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/callback.h"
#include "engine/scene/component.h"

namespace skiff {

struct SceneRunToolInfo : Shared {
  Vector3 pos{0};
  std::string path;
  int offset = 0;
};

class SceneRunTool final : public Component {
 public:
  // Both do nothing without a test host. A function that the script lacks is logged.
  void Test();
  void OutPut();

  int mapId = 1000;
  int itemLen = 100;
  int speed = 1;  // after `Test`, the script hears of each change
  std::vector<Vector3> effectSerial1;
  std::vector<std::string> effectSerial2;

 private:
  void OnWake() override;
  void OnFrame() override;

  int preSpeed = 1;
  Callback speedCall;
};

}  // namespace skiff
