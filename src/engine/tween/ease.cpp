/*
 * Turns a share of the time into a share of the way by calling a tweeny curve picked from a
 * constant table. The value of `Ease` is the index into that table, so an entry added to one must
 * go in at the same place in the other.
 */
#include "engine/tween/ease.h"

#include <tweeny/easing.h>

#include <iterator>

namespace skiff {
namespace {

using Curve = float (*)(float position, float start, float end);
using easing = tweeny::easing;

template <class... Easings>
constexpr Curve kCurvesOf[] = {&Easings::template run<float>...};

// By the numbers of `Ease`.
// clang-format off
constexpr auto& kCurves = kCurvesOf<
    easing::quadraticOutEasing,
    easing::linearEasing,
    easing::sinusoidalInEasing,  easing::sinusoidalOutEasing,  easing::sinusoidalInOutEasing,
    easing::quadraticInEasing,   easing::quadraticOutEasing,   easing::quadraticInOutEasing,
    easing::cubicInEasing,       easing::cubicOutEasing,       easing::cubicInOutEasing,
    easing::quarticInEasing,     easing::quarticOutEasing,     easing::quarticInOutEasing,
    easing::quinticInEasing,     easing::quinticOutEasing,     easing::quinticInOutEasing,
    easing::exponentialInEasing, easing::exponentialOutEasing, easing::exponentialInOutEasing,
    easing::circularInEasing,    easing::circularOutEasing,    easing::circularInOutEasing,
    easing::elasticInEasing,     easing::elasticOutEasing,     easing::elasticInOutEasing,
    easing::backInEasing,        easing::backOutEasing,        easing::backInOutEasing,
    easing::bounceInEasing,      easing::bounceOutEasing,      easing::bounceInOutEasing>;
// clang-format on

}  // namespace

float Eased(Ease ease, float fraction) {
  // The ends bypass the curves and are therefore exact, which lets `Tweens::To` compare with 1 by
  // `==`.
  if (fraction <= 0) return 0;
  if (fraction >= 1) return 1;
  // A negative number turns into a huge `size_t`, so one comparison covers both sides: -1 and 32
  // both get entry 0.
  size_t number = size_t(ease) < std::size(kCurves) ? size_t(ease) : 0;
  return kCurves[number](fraction, 0, 1);
}

}  // namespace skiff
