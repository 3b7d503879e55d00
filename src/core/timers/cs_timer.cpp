#include "core/timers/cs_timer.h"

#include "core/helpers/sole_component.h"
#include "engine/base/slot.h"

namespace skiff {
namespace {

struct Statics {
  Ref<CSTimer> instance;
  bool quitting = false;
};

}  // namespace

CSTimer* CSTimer::Instance() {
  auto& [instance, quitting] = Slot<Statics>();
  if (!instance && !quitting) instance = &SoleComponent<CSTimer>("CSTimer");
  return instance;
}

void CSTimer::DoApplicationQuit() { Slot<Statics>().quitting = true; }

}  // namespace skiff
