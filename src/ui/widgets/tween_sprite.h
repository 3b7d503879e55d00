// A flipbook: shows a list of sprite names in turn on the sprite of its object, in scaled time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace skiff {

class TweenSprite final : public Component {
 public:
  // A value that is not given stays as it is.
  void Set(std::vector<std::string> names, std::optional<float> switchCD = {},
           std::optional<float> startDelay = {},
           std::optional<std::vector<float>> loopDelayTimes = {});

  void ResetToBeginning();
  // From the beginning.
  void Play();
  void Stop() { mPlaying = false; }

  std::vector<std::string> mSpriteNames;
  float mSwitchCD = 0;  // seconds for each name
  float mStartDelay = 0;
  // The pauses between passes, in a round that begins with the second.
  std::vector<float> mLoopDelayTimes;
  bool mPlaying = false;

 private:
  void OnFrame() override;

  void ShowNext();
  void Show(size_t index);

  size_t index_ = 0;
  size_t pause_index_ = 0;
  float start_left_ = 0;
  float pause_left_ = 0;
  float name_left_ = 0;
};

}  // namespace skiff
