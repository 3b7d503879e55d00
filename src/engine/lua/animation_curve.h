// Curves reach the scripts as plain lists of keys.
#pragma once

#include "engine/animation/animation_curve.h"
#include "engine/reflect/convert.h"

namespace skiff {

template <>
struct Converter<AnimationCurve> {
  static AnimationCurve From(const Value& value);
  static Value To(const AnimationCurve& curve);
  static std::string Name() { return "number[][]"; }
};

}  // namespace skiff
