#include "core/timers/js_timer.h"

#include "engine/base/slot.h"
#include "engine/scene/scenes.h"

namespace skiff {

JSTimer& JSTimer::Instance() {
  auto& instance = Slot<Ref<JSTimer>>();
  if (!instance) instance = &NewKeptComponent<JSTimer>("JSTimer");
  return *instance;
}

}  // namespace skiff
