// Jolts its object in directions that wander with noise, on scaled time.
#pragma once

#include "engine/animation/animation_curve.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace skiff {

class CameraShake final : public Component {
 public:
  // Shakes about the place where the object is now, in place of a shake that is under way.
  void Play(float duration, float speed, float magnitude, bool weakening);
  // Leaves the object where it is, as the end of a shake does.
  void Stop();
  // Stops a shake that is under way and puts the object back.
  void Reset();

  // The strength over the shake, from 0 to 1, while `mWeakening` is set.
  AnimationCurve mShakeCurve = AnimationCurve::EaseInOut(0, 1, 1, 0);
  float mDuration = 0.7f;
  float mSpeed = 30;
  float mMagnitude = 1;
  bool mWeakening = true;
  bool mPlaying = false;
  Vector3 mOriginalPosition{0};

 private:
  Routine Shake();
};

}  // namespace skiff
