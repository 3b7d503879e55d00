// Lets a routine wait for work that is too slow for a frame:
//
//   auto flush = OnThreadPool([folder] { FlushFiles(folder); });
//   co_await flush;
#pragma once

#include <functional>

#include "engine/scene/routine.h"

namespace skiff {

// An exception from `work` comes out of the routine. The work goes on when the routine is
// cancelled, so it must own whatever it uses.
Routine OnThreadPool(std::function<void()> work);

}  // namespace skiff
