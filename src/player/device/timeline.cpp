#include "player/device/timeline.h"

#include "engine/engine.h"
#include "engine/game_time.h"

namespace skiff {

void Timeline::After(double seconds, std::function<void()> action) {
  Slot<Timeline>().actions_.emplace(Time::SinceStartup() + seconds, std::move(action));
}

Timeline::Timeline() : each_frame_(Events().input.Subscribe([this] { RunDue(); })) {}

void Timeline::RunDue() {
  // Taken out first: what an action adds waits for another frame.
  const auto not_due = actions_.upper_bound(Time::SinceStartup());
  const decltype(actions_) due(actions_.begin(), not_due);
  actions_.erase(actions_.begin(), not_due);
  for (const auto& [time, action] : due) Guarded(action);
}

}  // namespace skiff
