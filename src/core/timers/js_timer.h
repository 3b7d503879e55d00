// The framework's timer service. Other services also start routines on it that must outlive them.
#pragma once

#include "core/timers/timer_service.h"

namespace skiff {

class JSTimer final : public TimerService {
 public:
  // Made on first use, and again after it was destroyed.
  static JSTimer& Instance();
};

}  // namespace skiff
