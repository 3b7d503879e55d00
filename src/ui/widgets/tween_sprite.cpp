/*
 * Runs three countdowns, one in each frame: the start delay first, then a pause between passes,
 * then the time of the shown name. Set leaves the countdowns as they are, so a new start delay
 * counts from the next ResetToBeginning.
 */
#include "ui/widgets/tween_sprite.h"

#include "engine/game_time.h"
#include "toolkit/widgets/ui_sprite.h"

namespace skiff {

void TweenSprite::Set(std::vector<std::string> names, std::optional<float> switchCD,
                      std::optional<float> startDelay,
                      std::optional<std::vector<float>> loopDelayTimes) {
  mSpriteNames = std::move(names);
  mSwitchCD = switchCD.value_or(mSwitchCD);
  mStartDelay = startDelay.value_or(mStartDelay);
  if (loopDelayTimes) mLoopDelayTimes = std::move(*loopDelayTimes);
}

void TweenSprite::ResetToBeginning() {
  pause_index_ = 0;
  start_left_ = mStartDelay;
  pause_left_ = 0;
  Show(0);
}

void TweenSprite::Play() {
  ResetToBeginning();
  mPlaying = true;
}

void TweenSprite::OnFrame() {
  if (!mPlaying) return;
  if (start_left_ > 0) {
    start_left_ -= Time::Delta();
  } else if (pause_left_ > 0) {
    pause_left_ -= Time::Delta();
  } else {
    if (name_left_ <= 0) ShowNext();
    name_left_ -= Time::Delta();
  }
}

// Either list may be empty, or have become shorter while playing.
void TweenSprite::ShowNext() {
  // Adding to the index, rather than taking 1 from the size, keeps an empty list from wrapping
  // round.
  if (index_ + 1 < mSpriteNames.size()) return Show(index_ + 1);
  if (!mLoopDelayTimes.empty()) {
    // Pauses of {1, 2, 3} run 2, 3, 1, 2.
    pause_index_ = (pause_index_ + 1) % mLoopDelayTimes.size();
    pause_left_ = mLoopDelayTimes[pause_index_];
  }
  // The first name shows through the pause, and then for its own time.
  Show(0);
}

void TweenSprite::Show(size_t index) {
  index_ = index;
  name_left_ = mSwitchCD;
  if (auto* sprite = object().GetComponent<UISprite>()) {
    sprite->SetSpriteName(mSpriteNames.empty() ? "" : mSpriteNames[index]);
  }
}

}  // namespace skiff
