// Plays one clip: the simple way to move an effect or a prop.
#pragma once

#include "engine/animation/clip_player.h"

namespace skiff {

class Animation final : public ClipPlayer {
 public:
  // From the start. On an inactive object it begins once that is active.
  void Play() {
    if (clip) PlayFrom(0);
  }
  void Stop() { Halt(); }

  Ref<AnimationClip> clip;
  WrapMode wrap_mode = WrapMode::Default;
  bool play_on_enable = true;

 protected:
  void OnEnable() override {
    ClipPlayer::OnEnable();
    if (play_on_enable) Play();
  }

 private:
  AnimationClip* CurrentClip() const override { return clip; }
  bool Loops(const AnimationClip& playing) const override {
    return (wrap_mode == WrapMode::Default ? playing.wrap_mode : wrap_mode) == WrapMode::Loop;
  }
};

}  // namespace skiff
