// The layers in which the UI is stacked. The depths of a layer's panels start at ten times its
// number.
#pragma once

namespace skiff {

enum class UILayerType {
  Invalid = -100,
  JOYSTICK = -20,
  HudLayer = -10,
  BaseModule = 0,
  BarrageLayer = 3,
  SceneChange = 10,
  ChatModule = 20,
  DefaultModule = 550501,
  SubModule = 550540,
  ThreeModule = 550550,
  FourModule = 550560,
  FiveModule = 550570,
  Dialogue = 550600,
  ItemTip = 550610,
  Guide = 550620,
  FloatTip = 550630,
  FadeInOut = 550640,
  LockScreen = 550650,
  TopDialogue = 550660,
  TopLockScreen = 550670,
  WebScreen = 550710,
};

}  // namespace skiff
