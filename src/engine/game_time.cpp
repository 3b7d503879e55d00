/*
 * Keeps the frame's times in one slot. `AdvanceTime` reads the clock once and fixes what the frame
 * getters return until its next call, while `TakePhysicsStep` lets physics catch up with scaled
 * time in fixed steps.
 */
#include "engine/game_time.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/internals.h"

namespace skiff {
namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

struct Times {
  std::shared_ptr<Clock> clock =
      Engine::Current() ? Engine::Current()->options().clock : std::make_shared<SystemClock>();
  double startup = clock->Steady();

  int64_t frame = 0;
  double now = 0;
  double unscaled_now = 0;
  double physics_now = 0;
  float delta = 0;
  float unscaled_delta = 0;
  float scale = 1;
};

std::tm LocalAt(double unix_seconds) {
  // Rounds down before 1970 too, where a bare cast would turn -0.5 into 0.
  auto seconds = std::time_t(std::floor(unix_seconds));
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

}  // namespace

void detail::StartTime() { Slot<Times>(); }

void detail::AdvanceTime() {
  Times& times = Slot<Times>();
  double now = Time::SinceStartup();
  double passed = now - times.unscaled_now;
  // Only scaled time is capped, and before scaling: a stall of 2 seconds at scale 0.5 gives a
  // `delta` of 1/6 and an `unscaled_delta` of 2.
  double scaled = std::min<double>(passed, Time::kLongestFrame) * times.scale;
  ++times.frame;
  times.unscaled_now = now;
  times.unscaled_delta = float(passed);
  times.now += scaled;
  times.delta = float(scaled);
}

bool detail::TakePhysicsStep() {
  Times& times = Slot<Times>();
  // What does not fill a step waits: at 0.05 two steps run, up to 0.04, and 0.01 is left for later
  // frames.
  if (times.physics_now + Time::kPhysicsStep > times.now) return false;
  times.physics_now += Time::kPhysicsStep;
  return true;
}

namespace Time {

int64_t Frame() { return Slot<Times>().frame; }
float Delta() { return Slot<Times>().delta; }
float UnscaledDelta() { return Slot<Times>().unscaled_delta; }
double Now() { return Slot<Times>().now; }
double UnscaledNow() { return Slot<Times>().unscaled_now; }

float Scale() { return Slot<Times>().scale; }
// NaN fails the comparison and so becomes 0 as well.
void SetScale(float scale) { Slot<Times>().scale = scale > 0 ? std::min(scale, 100.0f) : 0; }

double SinceStartup() {
  const Times& times = Slot<Times>();
  return times.clock->Steady() - times.startup;
}

double Unix() { return Slot<Times>().clock->Unix(); }

std::tm Local() { return LocalAt(Unix()); }

int64_t LocalTicks() {
  double now = Unix();
  // Whole seconds are multiplied as integers, because a double near 1.7e16 cannot hold every
  // single tick.
  double whole = std::floor(now);
  return kUnixEpochTicks + (int64_t(whole) + LocalAt(now).tm_gmtoff) * kTicksPerSecond +
         int64_t((now - whole) * kTicksPerSecond);
}

}  // namespace Time
}  // namespace skiff
