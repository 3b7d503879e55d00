// Components that fit the widget of their object to the screen, once. Those that size it leave a
// margin so that no edge shows, and let the other side follow from the widget's aspect ratio.
#pragma once

#include "engine/scene/component.h"

namespace skiff {

// Only chooses the side that leads: the width on a screen of at least this aspect, else the height.
class AutoAspectOnWidthOrHeight final : public Component {
 public:
  static constexpr float aspect = 0.5625f;

 private:
  void OnWake() override;
};

// These two choose likewise, and have that side span the screen.
class AutoBasedOnWidthOrHeight final : public Component {
 public:
  static constexpr float aspect = 0.5625f;

 private:
  void OnWake() override;
};

class AutoBasedOnWidthOrHeightLogin final : public Component {
 public:
  static constexpr float aspect = 0.6359375f;

 private:
  void OnWake() override { OnStart(); }
  void OnStart() override;
};

class AutoBasedOnFullHeight final : public Component {
  void OnStart() override;
};

class AutoBasedOnFullWidth final : public Component {
  void OnStart() override;
};

// Centres the widget a little above its parent's origin.
class LogoAutoLocation final : public Component {
 public:
  static constexpr int LocationMode = 0;

 private:
  void OnStart() override;
};

}  // namespace skiff
