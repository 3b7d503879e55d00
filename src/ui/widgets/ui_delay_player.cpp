/*
 * Restart hides the target and OnFrame counts while it stays inactive itself; if other code shows
 * it meanwhile, the count holds until it is hidden again.
 */
#include "ui/widgets/ui_delay_player.h"

#include <utility>

#include "engine/game_time.h"

namespace skiff {

void UIDelayPlayer::Restart() {
  if (!target) return;
  due_ = true;
  waited_ = 0;
  target->object().SetActive(false);
}

void UIDelayPlayer::OnFrame() {
  if (std::exchange(reset, false)) Restart();
  if (!due_ || !target || target->object().active_self()) return;
  waited_ += Time::Delta();
  if (waited_ <= delay) return;
  due_ = false;
  target->object().SetActive(true);
}

}  // namespace skiff
