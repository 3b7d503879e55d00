// Acts when the renderer of its object comes into the view of any camera, or leaves the last one's.
#pragma once

#include "engine/render/renderer.h"

namespace skiff {

class ModelEventHandler final : public Component, public VisibilityListener {
 public:
  std::function<void()> visibleAction, invisibleAction;
  bool isVisible = false;

 private:
  void OnVisibilityChanged(bool visible) override {
    if (visible == isVisible) return;
    if (auto action = visible ? visibleAction : invisibleAction) action();
    isVisible = visible;
  }
};

}  // namespace skiff
