/*
 * Reads the standard steady and system clocks as seconds in a double, fractions included.
 */
#include "engine/host/clock.h"

#include <chrono>

namespace skiff {
namespace {

template <class StandardClock>
double SecondsOn() {
  return std::chrono::duration<double>(StandardClock::now().time_since_epoch()).count();
}

}  // namespace

double SystemClock::Steady() const { return SecondsOn<std::chrono::steady_clock>(); }
double SystemClock::Unix() const { return SecondsOn<std::chrono::system_clock>(); }

}  // namespace skiff
