/*
 * Displaces a transform around a stored rest position from a coroutine that runs one step per
 * frame. Play records the rest position and starts Shake, which sets rest plus offset anew each
 * time, so offsets never add up.
 */
#include "scene/effects/camera_shake.h"

#include <cmath>

#include "engine/base/noise.h"
#include "engine/game_time.h"
#include "engine/scene/transform.h"

namespace skiff {
namespace {

constexpr float kReach = 0.2f;  // of a shake of magnitude 1
constexpr Vector3 kBias{0.5f, 0.5f, 0.3f};

Vector3 DirectionAt(float x) {
  // Noise from 0 to 1 becomes -0.5 to 1.5 on x and y and -0.7 to 1.3 on z, so the jolts lean to
  // the positive side.
  Vector3 noise(PerlinNoise(x + 1000, x + 1000), PerlinNoise(x, 0), PerlinNoise(0, x));
  return noise * 2.0f - 1.0f + kBias;
}

}  // namespace

void CameraShake::Play(float duration, float speed, float magnitude, bool weakening) {
  mDuration = duration;
  mSpeed = speed;
  mMagnitude = magnitude;
  mWeakening = weakening;
  StopRoutines();
  mPlaying = true;
  mOriginalPosition = transform().local_position();
  StartRoutine(Shake());
}

void CameraShake::Stop() {
  StopRoutines();
  mPlaying = false;
}

void CameraShake::Reset() {
  if (!mPlaying) return;
  Stop();
  transform().SetLocalPosition(mOriginalPosition);
}

Routine CameraShake::Shake() {
  const Vector3 rest = mOriginalPosition;
  const float seed = RandomRange(-1000, 1000);
  for (float elapsed = 0, phase = 0; elapsed < mDuration;) {
    elapsed += Time::Delta();
    float progress = elapsed / mDuration;
    float damper = mWeakening ? mShakeCurve.Evaluate(progress) : 1;
    // Summing damped time slows the swing as it weakens; elapsed * damper would make the phase run
    // backwards once the curve falls fast enough.
    phase += damper * Time::Delta();
    float swing = damper * std::sin(phase * mSpeed) * mMagnitude;
    transform().SetLocalPosition(rest +
                                 DirectionAt(seed + progress * mSpeed / 10) * swing * kReach);
    co_await NextFrame();
  }
  mPlaying = false;
}

}  // namespace skiff
