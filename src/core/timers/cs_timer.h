// A second timer service, which a scene may bring along and which is not made anew at quit.
#pragma once

#include "core/timers/timer_service.h"

namespace skiff {

class CSTimer final : public TimerService {
 public:
  // Null only after `DoApplicationQuit`.
  static CSTimer* Instance();

  void DoApplicationQuit();
};

}  // namespace skiff
