// An overlay of the log's latest lines, for devices on which there is no other way to see them.
#pragma once

#include <deque>

#include "engine/base/signal.h"
#include "toolkit/text/ui_label.h"

namespace skiff {

class DebugConsole : public Component {
 public:
  // Shows it from now on, across scenes. A second call changes nothing.
  static void Start();

 private:
  void OnWake() override;
  void OnLateFrame() override;
  void Add(std::string_view message, LogType type);

  Subscription listening_;
  Ref<UILabel> label_;
  std::deque<std::string> lines_;
  bool changed_ = false;
};

}  // namespace skiff
