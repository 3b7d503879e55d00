// Fades the widget or panel of its object, in unscaled time, while it is enabled.
#pragma once

#include "engine/scene/scene_object.h"
#include "toolkit/ui_callback_list.h"

namespace skiff {

class TweenAlpha : public Component {
 public:
  enum class Style { Once, Loop, PingPong };

  // Fades once from the present alpha, in place of whatever the object's tween was doing.
  static TweenAlpha& Begin(SceneObject& object, float duration, float alpha);

  // Goes on from where it is, towards `to` or back towards `from`.
  void Play(bool forward);
  void ResetToBeginning();

  float from = 1;
  float to = 1;
  float duration = 1;
  float delay = 0;
  Style style = Style::Once;

  // A tween that plays once disables itself at its end, and then calls these.
  UICallbackList onFinished;

 private:
  void OnFrame() override;

  void Advance(float seconds);
  void Show();

  float waited_ = 0;
  float progress_ = 0;  // up to 2 for there and back
  bool forward_ = true;
};

}  // namespace skiff
