// How a tween's value moves between its two ends. Scripts and templates give these by number.
#pragma once

namespace skiff {

// clang-format off
enum class Ease {
  Default = 0,  // the same as OutQuad
  Linear = 1,
  InSine = 2,     OutSine,    InOutSine,
  InQuad = 5,     OutQuad,    InOutQuad,
  InCubic = 8,    OutCubic,   InOutCubic,
  InQuart = 11,   OutQuart,   InOutQuart,
  InQuint = 14,   OutQuint,   InOutQuint,
  InExpo = 17,    OutExpo,    InOutExpo,
  InCirc = 20,    OutCirc,    InOutCirc,
  InElastic = 23, OutElastic, InOutElastic,
  InBack = 26,    OutBack,    InOutBack,
  InBounce = 29,  OutBounce,  InOutBounce,
};
// clang-format on

// How far the value has come when `fraction` of the time has passed: exactly 0 and 1 at the ends,
// and beyond them in between for the elastic and back eases. An unknown number is the default ease.
float Eased(Ease ease, float fraction);

}  // namespace skiff
