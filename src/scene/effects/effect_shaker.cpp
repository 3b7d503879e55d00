/*
 * Runs a coroutine that adds a sine offset along one axis to the local position found when it
 * began. OnStart runs it with the fields as they are set, Begin with new ones. Power, period and
 * duration are read afresh each frame, while the axis and the rest position are fixed for the run.
 */
#include "scene/effects/effect_shaker.h"

#include <cmath>
#include <numbers>

#include "engine/game_time.h"
#include "engine/scene/transform.h"

namespace skiff {
namespace {

Vector3 AxisOf(EffectShaker::Dir dir) {
  switch (dir) {
    case EffectShaker::Dir::Horizontal:
      return kRight;
    case EffectShaker::Dir::Vertical:
      return kUp;
    case EffectShaker::Dir::Straight:
      return kForward;
    default:
      return Vector3(0);
  }
}

}  // namespace

void EffectShaker::Begin(Dir dir, float power, float period, float duration) {
  m_Dir = dir;
  m_Power = power;
  m_Period = period;
  m_Duration = duration;
  StartRoutine(Shake());
}

void EffectShaker::OnStart() { StartRoutine(Shake()); }

Routine EffectShaker::Shake() {
  const Vector3 axis = AxisOf(m_Dir);
  if (axis == Vector3(0)) co_return;
  const Vector3 rest = transform().local_position();
  const double start = Time::Now();

  for (double elapsed = 0; m_Duration <= 0 || elapsed < m_Duration;) {
    elapsed = Time::Now() - start;
    if (m_Period != 0) {
      // With a power of 2 and a duration of 4, the strength after 1 second is 2 * (1 - 1/4) = 1.5.
      double strength = m_Power * (m_Duration > 0 ? 1 - elapsed / m_Duration : 1);
      double offset = std::sin(elapsed / m_Period * 2 * std::numbers::pi) * strength;
      transform().SetLocalPosition(rest + axis * float(offset));
    }
    co_await NextFrame();
  }
}

}  // namespace skiff
